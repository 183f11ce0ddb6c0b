#pragma once
// One operation of a production order as the terminal sees it: a routing row of TabPrPostup and,
// when the worker runs it, the event-log row that stands for its state (the start row, or the open
// interruption or unattended row). Every terminal action loads a fresh TOperace, calls one method
// and frees it; each method writes one batch through the host (Prechod.h).

#include "base/Host.h"
#include "engine/Material.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace provozmat {

class TGlobalData;

// How the constructor finds the operation: by the routing row's bar code or by an event-log row.
enum TypIdentOperace { ioBarcode, ioIDLogLCD };

class TOperace {
public:
    // Loads the operation. An empty identifier and a routing row without a workplace raise; an
    // operation that is not found (or a query that fails) is shown through the session's error
    // dialog and the object stays unloaded (ID and IDLogLCD 0), so every transition refuses it.
    // The session must outlive the object.
    TOperace(TGlobalData& GD, const Host& Orvian, const QString& Ident, TypIdentOperace typ);
    TOperace(const TOperace&) = delete;
    TOperace& operator=(const TOperace&) = delete;

    // Switches the run to the workplace of that ID (as text) and reloads its label and processing
    // location. Errors are shown through the session; the fields then keep their values.
    void ZmenaPracoviste(const QString& Ident);

    // Starts this operation for the logged-in worker at IDPracoviste.
    void ZahajitOperaci();
    // Starts every preset routing row of the order that the worker has not got running, each at
    // its own workplace, marked as started together.
    void ZahajitViceOperaci();
    // Whether the start screen offers the whole-order start: the order has more than one preset
    // routing row and their norm time does not exceed this computer's limit.
    bool NabidnoutZahajeniCelehoVP();
    // The number of operations that have to be finished together with this one, itself included.
    int PocetZdruzenychVcetne();

    // Labels for the order (the main screen's "Tisk štítků"). Both show their errors and the
    // confirmation through the session and raise nothing. GenerujVyrCislaATiskni generates aPocet
    // new serial numbers of the order's part and prints one label per number; TiskBezVC prints
    // aPocetKopii copies of the order's label. A second request of the same kind on this computer
    // within five minutes is refused and generates nothing.
    void GenerujVyrCislaATiskni(int aPocet);
    void TiskBezVC(int aPocetKopii);

    // Interruption and unattended running of a started operation; at a grouping workplace of all the
    // worker's started operations there. The object then stands for the new state.
    void PrerusitOperaci();
    void UkoncitPreruseni();
    void ZahajitBezosluznyProvoz();
    void UkoncitBezobsluznyProvoz();

    // A helper (an employee's ID) joins or leaves the started operation; at a grouping workplace all
    // the main worker's operations there.
    void PrihlasitPomocnika(std::int32_t aIdZamestnanec);
    void OdhlasitPomocnika(std::int32_t aIdZamestnanec);
    // Finishes this operation with the operations of aOperaceArr (the set finished together; empty:
    // this one alone, or nothing when it belongs to a group) in one transaction: wage records, the
    // finish rows, stock documents, closed rows; shows the numbers of the documents created.
    void UkoncitOperaci(std::vector<TOperace*>& aOperaceArr); // a TOperaceArr

    // The operation's material for the reported good pieces (KusyOdvadene). With 0 the whole
    // list: loaded once with every item's stock positions, later calls return it unchanged; with a
    // bill-of-material row's ID that row is appended (when it qualifies). The list changes only
    // when everything was read: a failing query leaves it as it was.
    TMaterialy& GetMaterialyPodleKusyOdvadene(std::int32_t JenPridatIDPrKvazby);
    // Reloads the stock positions one material can be issued from; every quantity starts at 0.
    void NactiVydeje(int indexMaterial);
    // Every material's quantity to issue becomes the sum of its positions' quantities.
    void prepoctiMnozstviKvydeji();
    // Whether some material has a quantity to issue.
    bool JeNecoKVydani() const;
    // Replaces the item of one material by another that has a stock card in the material's
    // warehouse (else nothing changes); the bill-of-material row and the requirement stay.
    void ZamenaMaterialu(int IndexMaterial, std::int32_t NovyIDKmenZbozi);
    // Writes a bill-of-material row for a new item at once and appends it to the list.
    void PridaniMaterialu(std::int32_t NovyIDKmenZbozi);

    Host FOrvian;
    TGlobalData& FGD;
    TMaterialy Materialy;
    std::int32_t ID = 0;
    std::int32_t ID1 = 0;
    QString Barcode;
    std::int32_t IDPracoviste = 0;
    std::int32_t IDPrikaz = 0;
    std::int32_t Doklad = 0;
    QString Alt;
    QString KZSkupZbo;
    QString KZRegCis;
    QString KZNazev1;
    QString KZKontrolaVyrC;
    QString labelOperace;
    QString labelPrikaz;
    QString labelKusyZive;
    QString labelPracoviste;
    QString labelDilec;
    std::int32_t IDLogLCD = 0;
    std::int32_t AkceLCD = 0;
    bool SdruzPrikaz = false;
    QString ident2;
    bool Odvadeci = false;
    bool KonecneOdvedeni = false;
    bool ZdruzenaOperace = false;
    double KusyOdvadene = 0;
    double HmotPrevazeni = 0;
    double PocetZmetku = 0;
    bool PovolitNovyMaterial = false;
    bool ZjednuduseniEvidenceLCD = false;
    std::int32_t IDUmisteniPrijmu = 0;
    std::int32_t IDUmisteniZmetku = 0;
    QString UmisteniZpracovaniVP;
    std::int32_t Prikaz_VolneMnozstviProVyrCis = 0;
    std::int32_t Prikaz_kusy_zive = 0;
    // The finish raises the order's quantity when the routing row's pieces and scrap exceed it.
    bool UpravitZadaneMnozstvi = false;

private:
    void nacti(const QString& Ident, TypIdentOperace typ);
    void vyzadujNactenou() const;
    // A loaded operation that does not run yet; gives the logged-in worker's ID.
    std::int32_t vyzadujNezahajenou();
    void vyzadujStav(int akceLCD, const QString& hlaseni) const;
    void zahajStav(int novaAkce, const QString& hlaseniStavu);
    void ukonciStav(int otevrenaAkce, int zaviraciAkce, const QString& hlaseniStavu);
    void prevezmiStav(HostQuery& vysledek, int akceLCD);
};

// Operations finished together; the array does not own them.
using TOperaceArr = std::vector<TOperace*>;

} // namespace provozmat
