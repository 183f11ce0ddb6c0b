#include "install/InstallationImport.h"

#include "base/Format.h"

#include <QDir>
#include <QFileInfo>

namespace provozmat {

namespace {

// The language name for legislations 1 and 2 when there is one, else the Czech name.
QString jmenoSouboru(const QString& cesky, const QString& jazyk, int legislativa) {
    if ((legislativa == 1 || legislativa == 2) && !jazyk.isEmpty())
        return format(jazyk, {legislativa});
    return cesky;
}

} // namespace

std::vector<NabidkaImportu> souboryImportu(const SouboryAutoImportu& s, int legislativa,
                                           const QString& slozka) {
    const QDir dir(slozka);
    struct Druh {
        DruhImportu druh;
        QString jmeno;
        QString jmenoN;
    };
    const Druh druhy[] = {
        {DruhImportu::Formulare, jmenoSouboru(s.formulare, s.formulareJazyk, legislativa), QString()},
        {DruhImportu::Filtry, jmenoSouboru(s.filtry, s.filtryJazyk, legislativa),
         jmenoSouboru(s.filtryN, s.filtryNJazyk, legislativa)},
        {DruhImportu::Opisy, jmenoSouboru(s.opisy, s.opisyJazyk, legislativa),
         jmenoSouboru(s.opisyN, s.opisyNJazyk, legislativa)},
    };
    std::vector<NabidkaImportu> nabidky;
    for (const auto& d : druhy) {
        QFileInfo soubor;
        if (!d.jmenoN.isEmpty())
            soubor = QFileInfo(dir.filePath(d.jmenoN));
        if (!soubor.isFile() && !d.jmeno.isEmpty())
            soubor = QFileInfo(dir.filePath(d.jmeno));
        if (!soubor.isFile())
            continue;
        QDateTime datum = soubor.lastModified();
        datum.setTime(QTime(datum.time().hour(), datum.time().minute(), datum.time().second()));
        nabidky.push_back(NabidkaImportu{.druh = d.druh,
                                         .soubor = soubor.absoluteFilePath(),
                                         .datumSouboru = datum,
                                         .novejsi = false,
                                         .vybrano = false});
    }
    return nabidky;
}

QString sloupecDataImportu(DruhImportu druh) {
    switch (druh) {
    case DruhImportu::Formulare:
        return QStringLiteral("DatumDistribTiskForm");
    case DruhImportu::Filtry:
        return QStringLiteral("DatumDistribFiltru");
    case DruhImportu::Opisy:
        break;
    }
    return QStringLiteral("DatumDistribOpisu");
}

int druhImportuHostitele(DruhImportu druh) {
    return druh == DruhImportu::Formulare ? 1 : 2;
}

int textDruhuImportu(DruhImportu druh) {
    return 44 + static_cast<int>(druh);
}

void oznacNovejsi(NabidkaImportu& nabidka, const std::optional<QDateTime>& zaznamenano) {
    nabidka.novejsi = !zaznamenano || nabidka.datumSouboru > *zaznamenano;
    nabidka.vybrano = nabidka.novejsi;
}

} // namespace provozmat
