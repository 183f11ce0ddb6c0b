#include "engine/DefinedOverviewAttrs.h"

namespace provozmat {

namespace {

constexpr QChar kOddelovacPoli = QChar(1);
constexpr QChar kOddelovacRadku = QChar(u'\r');

enum Pole { kSysName = 0, kUserName = 1, kSirka = 3, kMaska = 4, kVerejny = 5, kPozice = 8 };

QString pole(const QStringList& pole, int index) {
    return index < pole.size() ? pole[index] : QString();
}

} // namespace

TAttrOfDefPreh popisSloupce(const QString& SysName, const QString& UserName, bool Verejny,
                            const QString& Maska, int Sirka) {
    return TAttrOfDefPreh{SysName, UserName, Maska, Verejny, Sirka};
}

QString defAttrs(const std::vector<TAttrOfDefPreh>& popisy) {
    QStringList radky;
    for (std::size_t i = 0; i < popisy.size(); ++i) {
        const TAttrOfDefPreh& p = popisy[i];
        radky.append(QStringList{p.SysName, p.UserName, QString(), QString::number(p.Sirka), p.Maska,
                                 p.Verejny ? QStringLiteral("1") : QStringLiteral("0"), QStringLiteral("0"),
                                 QStringLiteral("1"), QString::number(i + 1)}
                         .join(kOddelovacPoli));
    }
    return radky.join(kOddelovacRadku);
}

std::vector<RadekDefAttrs> ctiDefAttrs(const QString& text) {
    std::vector<RadekDefAttrs> radky;
    for (QString radek : text.split(kOddelovacRadku)) {
        // A line break written as CR LF leaves its LF at the next line's start.
        while (radek.startsWith(u'\n'))
            radek.remove(0, 1);
        if (radek.isEmpty())
            continue;
        const QStringList p = radek.split(kOddelovacPoli);
        RadekDefAttrs r;
        r.popis.SysName = pole(p, kSysName).trimmed();
        r.popis.UserName = pole(p, kUserName);
        r.popis.Sirka = pole(p, kSirka).trimmed().toInt();
        r.popis.Maska = pole(p, kMaska);
        r.popis.Verejny = pole(p, kVerejny).trimmed() == u"1";
        bool jeCislo = false;
        r.pozice = pole(p, kPozice).trimmed().toInt(&jeCislo);
        if (!jeCislo)
            r.pozice = static_cast<int>(radky.size()) + 1;
        radky.push_back(std::move(r));
    }
    return radky;
}

QStringList sloupceDefAttrs(const QString& text) {
    QStringList jmena;
    for (const RadekDefAttrs& r : ctiDefAttrs(text))
        jmena.append(r.popis.SysName);
    return jmena;
}

} // namespace provozmat
