#include "devhost/BatchRecorder.h"

#include "devhost/Workstation.h"

#include <QStringList>

namespace devhost {

namespace {

QString unixLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

BatchRecorder::BatchRecorder(Workstation& workstation) : workstation_(workstation) {
    workstation_.recordBatch = [this](const QString& batch) { add(batch); };
}

BatchRecorder::~BatchRecorder() {
    workstation_.recordBatch = nullptr;
}

void BatchRecorder::comment(const QString& text) {
    for (const QString& line : unixLines(text).split(u'\n'))
        script_ += (line.isEmpty() ? QStringLiteral("--") : QStringLiteral("-- ") + line) + u'\n';
}

void BatchRecorder::add(const QString& batch) {
    if (paused_)
        return;
    QString text = unixLines(batch);
    while (text.endsWith(u'\n'))
        text.chop(1);
    script_ += text + QStringLiteral("\nGO\n");
}

} // namespace devhost
