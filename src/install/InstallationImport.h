#pragma once
// The automatic import after a successful installation: the report forms, filters and
// transcripts the plug-in ships as files in the SYSTEM folder beside it. A file is offered when
// it is newer than the date TabPluginInfo records for its kind; the host imports the chosen ones.

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace provozmat {

// The file names the plug-in identity gives for the import; empty: none of that kind. The
// language names hold "%.2d" for the legislation code; filters and transcripts also come in an
// "N" variant.
struct SouboryAutoImportu {
    QString formulare{}, formulareJazyk{};
    QString filtry{}, filtryN{}, filtryJazyk{}, filtryNJazyk{};
    QString opisy{}, opisyN{}, opisyJazyk{}, opisyNJazyk{};
};

enum class DruhImportu { Formulare = 1, Filtry = 2, Opisy = 3 };

struct NabidkaImportu {
    DruhImportu druh = DruhImportu::Formulare;
    QString soubor{};         // absolute path
    QDateTime datumSouboru{}; // last change of the file, whole seconds
    bool novejsi = false;     // newer than the recorded date: it may be imported
    bool vybrano = false;     // to be imported
};

// The file of each kind the identity names, in folder: for legislations 1 and 2 the language
// name when there is one, else the Czech name; of the two variants of filters and transcripts
// the "N" one when that file exists. Kinds without a name, or whose file is missing, are left out.
std::vector<NabidkaImportu> souboryImportu(const SouboryAutoImportu& soubory, int legislativa,
                                           const QString& slozka);

// The TabPluginInfo column with the date of the last import of the kind.
QString sloupecDataImportu(DruhImportu druh);
// The host's import kind: 1 report forms, 2 filters and transcripts.
int druhImportuHostitele(DruhImportu druh);
// The catalogue text naming the kind in the journal (45, 46, 47).
int textDruhuImportu(DruhImportu druh);

// Marks the offers newer than the recorded date (none recorded: newer) and chooses those.
void oznacNovejsi(NabidkaImportu& nabidka, const std::optional<QDateTime>& zaznamenano);

} // namespace provozmat
