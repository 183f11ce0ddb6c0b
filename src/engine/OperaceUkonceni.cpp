// Finishing an operation, or the operations finished together with it: the checks before anything
// is written, then one batch (UkonceniDavka.h) whose notes on the created stock documents are shown
// to the worker.

#include "base/PluginError.h"
#include "engine/AkceLogu.h"
#include "engine/Operace.h"
#include "engine/Prechod.h"
#include "engine/UkonceniDavka.h"
#include "terminal/ComputerName.h"
#include "terminal/GlobalData.h"

namespace provozmat {

namespace {

// The inputs the finish screens collected: no negative pieces, scrap or issued quantity reaches
// the batch.
void vyzadujNezaporneVstupy(const TOperace& o) {
    if (o.KusyOdvadene < 0)
        throw PluginError(QStringLiteral("Počet dobrých kusů nesmí být záporný."));
    if (o.PocetZmetku < 0)
        throw PluginError(QStringLiteral("Počet zmetků nesmí být záporný."));
    for (const TMaterial& m : o.Materialy)
        for (const TVydej& v : m.arrVydeje)
            if (v.Mnozstvi < 0)
                throw PluginError(QStringLiteral("Množství k výdeji nesmí být záporné."));
}

} // namespace

void TOperace::UkoncitOperaci(TOperaceArr& aOperaceArr) {
    const QString hlaseniStavu = QStringLiteral("Ukončit operaci lze pouze u zahájené operace.");
    vyzadujStav(akce::kZahajeni, hlaseniStavu);
    TOperaceArr mnozina = aOperaceArr;
    const int pocetZdruzenych = PocetZdruzenychVcetne();
    if (mnozina.empty()) {
        // A finish screen at a grouping workplace calls this for each operation; the main screen
        // finishes the whole set afterwards.
        if (pocetZdruzenych != 1)
            return;
        mnozina.push_back(this);
    }
    if (pocetZdruzenych != static_cast<int>(mnozina.size()))
        throw PluginError(
            QStringLiteral("Sdružené operace musí být odváděny zároveň. Zkontrolujte jestli jsou "
                           "všechny Vaše operace na tomto pracovišti ve stavu zahájeno."));
    for (const TOperace* o : mnozina) {
        o->vyzadujStav(akce::kZahajeni, hlaseniStavu);
        vyzadujNezaporneVstupy(*o);
    }
    HostQuery q = prechod::otevri(
        FOrvian, ukonceni::davka(mnozina, FGD.GetoZamestnanec().StrediskoZamestnance, nazevPocitace()));
    QString poznamky;
    if (q.hasField(QStringLiteral("Pozn")))
        for (; !q.eof(); q.next())
            poznamky += q.value(QStringLiteral("Pozn")).toString();
    if (!poznamky.isEmpty())
        FGD.ZobrazInfo(poznamky);
}

} // namespace provozmat
