#include "screens/GridLayoutStore.h"

#include "screens/TypedGrid.h"

#include <QHeaderView>
#include <QSettings>

#include <algorithm>
#include <map>
#include <memory>

namespace provozmat {

namespace {

std::unique_ptr<QSettings> nastaveni() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Korvel"), QStringLiteral("Dilnotek3"));
}

const QString kPasmo = QStringLiteral("Band/Band0");

QString klicSloupce(const SloupecMrizky& s) {
    return QStringLiteral("Columns/") + s.nazevKomponenty;
}

// Sets the value only when the stored one differs. QSettings rewrites the whole file once any value
// has been set, even to the value it had, and it writes safely: a lock file and a new file, each
// flushed to the disk, the new file renamed over the old one. Those two flushes are nearly all
// the time a save takes, and most saves (a screen closed with its columns untouched) change
// nothing, so they now write nothing.
void zapis(QSettings& s, const QString& nazev, const QVariant& hodnota) {
    const QVariant ulozena = s.value(nazev);
    if (!ulozena.isValid() || ulozena.toString() != hodnota.toString())
        s.setValue(nazev, hodnota);
}

} // namespace

void SaveToRegistry(const TTypovanaMrizka& mrizka) {
    const auto ulozene = nastaveni();
    QSettings& s = *ulozene;
    const QHeaderView& hlavicka = *mrizka.horizontalHeader();
    zapis(s, QStringLiteral("ShowGrid"), mrizka.showGrid());
    zapis(s, QStringLiteral("ShowPreviewGrid"), false);
    zapis(s, QStringLiteral("BandRowCount"), 1);
    zapis(s, QStringLiteral("DefaultRowHeight"), mrizka.verticalHeader()->defaultSectionSize());
    zapis(s, QStringLiteral("HeaderPanelRowCount"), 1);
    s.beginGroup(kPasmo);
    zapis(s, QStringLiteral("ID"), 0);
    zapis(s, QStringLiteral("Visible"), true);
    zapis(s, QStringLiteral("Index"), 0);
    zapis(s, QStringLiteral("Width"), hlavicka.length());
    s.endGroup();

    const auto& sloupce = mrizka.model().sloupce();
    const auto& razeni = mrizka.model().razeni();
    for (std::size_t i = 0; i < sloupce.size(); ++i) {
        const int sloupec = static_cast<int>(i);
        const auto klic = std::find_if(razeni.begin(), razeni.end(),
                                       [sloupec](const KlicRazeni& k) { return k.sloupec == sloupec; });
        const int poradi = static_cast<int>(hlavicka.visualIndex(sloupec));
        s.beginGroup(klicSloupce(sloupce[i]));
        zapis(s, QStringLiteral("BandIndex"), 0);
        zapis(s, QStringLiteral("RowIndex"), 0);
        zapis(s, QStringLiteral("ColIndex"), poradi);
        zapis(s, QStringLiteral("Visible"), !mrizka.isColumnHidden(sloupec));
        zapis(s, QStringLiteral("Index"), poradi);
        zapis(s, QStringLiteral("Width"),
              mrizka.isColumnHidden(sloupec) ? sloupce[i].sirka : mrizka.columnWidth(sloupec));
        zapis(s, QStringLiteral("Sorted"),
              klic == razeni.end() ? 0 : (klic->smer == Qt::AscendingOrder ? 1 : 2));
        zapis(s, QStringLiteral("SortedOrder"),
              klic == razeni.end() ? -1 : static_cast<int>(klic - razeni.begin()));
        zapis(s, QStringLiteral("StoredRowIndex"), 0);
        s.endGroup();
    }
}

void LoadFromRegistry(TTypovanaMrizka& mrizka) {
    const auto ulozene = nastaveni();
    QSettings& s = *ulozene;
    if (s.allKeys().isEmpty())
        return;
    mrizka.setShowGrid(s.value(QStringLiteral("ShowGrid"), mrizka.showGrid()).toBool());
    const int vyska = s.value(QStringLiteral("DefaultRowHeight"), 0).toInt();
    if (vyska > 0)
        mrizka.verticalHeader()->setDefaultSectionSize(vyska);

    QHeaderView& hlavicka = *mrizka.horizontalHeader();
    const auto& sloupce = mrizka.model().sloupce();
    std::map<int, int> poradiSloupcu; // stored place -> column
    std::map<int, KlicRazeni> razeni; // place in the sort -> key
    for (std::size_t i = 0; i < sloupce.size(); ++i) {
        const int sloupec = static_cast<int>(i);
        s.beginGroup(klicSloupce(sloupce[i]));
        if (!s.childKeys().isEmpty()) {
            mrizka.setColumnHidden(sloupec, !s.value(QStringLiteral("Visible"), true).toBool());
            const int sirka = s.value(QStringLiteral("Width"), 0).toInt();
            if (sirka > 0)
                mrizka.setColumnWidth(sloupec, sirka);
            poradiSloupcu[s.value(QStringLiteral("Index"), sloupec).toInt()] = sloupec;
            const int smer = s.value(QStringLiteral("Sorted"), 0).toInt();
            if (smer == 1 || smer == 2)
                razeni[s.value(QStringLiteral("SortedOrder"), 0).toInt()] = {
                    sloupec, smer == 1 ? Qt::AscendingOrder : Qt::DescendingOrder};
        }
        s.endGroup();
    }
    for (const auto& [misto, sloupec] : poradiSloupcu)
        hlavicka.moveSection(hlavicka.visualIndex(sloupec), std::min(misto, hlavicka.count() - 1));
    std::vector<KlicRazeni> klice;
    for (const auto& [misto, klic] : razeni)
        klice.push_back(klic);
    if (!klice.empty())
        mrizka.model().seradPodle(std::move(klice));
}

} // namespace provozmat
