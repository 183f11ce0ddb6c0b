#include "ScenarioLine.h"

#include <QDateTime>

#include <stdexcept>

namespace scenario {

namespace {

[[noreturn]] void bad(const QString& message) {
    throw std::invalid_argument(message.toStdString());
}

QStringList splitFields(const QString& text) {
    QStringList fields;
    QString field;
    bool inField = false;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"') {
                field.append(c);
            } else if (i + 1 < text.size() && text[i + 1] == u'"') {
                field.append(c);
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == u'"') {
            quoted = true;
            inField = true;
        } else if (c == u'#') {
            break;
        } else if (c.isSpace()) {
            if (inField)
                fields.append(field);
            field.clear();
            inField = false;
        } else {
            field.append(c);
            inField = true;
        }
    }
    if (quoted)
        bad(QStringLiteral("a quoted field is not closed"));
    if (inField)
        fields.append(field);
    return fields;
}

Expectation parseExpectation(const QStringList& fields) {
    if (fields.size() == 1 && fields[0] == u"ok")
        return {};
    if (fields.size() == 2 && fields[0] == u"error")
        return Expectation{false, fields[1]};
    if (fields.size() == 1 && fields[0] == u"error")
        bad(QStringLiteral("=> error needs the error text or its beginning in quotes"));
    bad(QStringLiteral("after => comes ok or error \"text\""));
}

} // namespace

std::optional<ScenarioLine> parseScenarioLine(const QString& text) {
    QStringList fields = splitFields(text);
    if (fields.isEmpty())
        return std::nullopt;
    ScenarioLine line;
    const qsizetype arrow = fields.indexOf(QStringLiteral("=>"));
    if (arrow >= 0) {
        line.expectation = parseExpectation(fields.mid(arrow + 1));
        fields = fields.mid(0, arrow);
    }
    if (fields.size() < 5)
        bad(QStringLiteral("an action needs a date, a time, a computer, a worker number and a verb"));
    line.time = fields[0] + u' ' + fields[1];
    if (!QDateTime::fromString(line.time, QStringLiteral("yyyy-MM-dd hh:mm:ss")).isValid())
        bad(QStringLiteral("\"%1\" is not a time of the form yyyy-mm-dd hh:mm:ss").arg(line.time));
    line.computer = fields[2];
    bool number = false;
    line.worker = fields[3].toInt(&number);
    if (!number || line.worker <= 0)
        bad(QStringLiteral("\"%1\" is not a worker number").arg(fields[3]));
    line.verb = fields[4];
    line.operands = fields.mid(5);
    return line;
}

} // namespace scenario
