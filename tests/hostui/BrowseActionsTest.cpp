// The browse-action classes: the actions each one lists, running an action by its GUID, the
// reserved GUID, and the classes the run dispatch finds by name.

#include "hostui/BrowseActions.h"
#include "ErrorMessage.h"

#include "hostui/ActionRegistration.h"
#include "hostui/TdmPlgEALCD.h"
#include "hostui/TdmPlgTabCisZam.h"

#include "base/Host.h"
#include "base/PluginError.h"
#include "definitions/BrowseDefinitions.h"
#include "definitions/SelfCheck.h"
#include "hostui/BrowseAction.h"

#include <gtest/gtest.h>

using namespace provozmat;
using provozmat::test::errorMessage;

namespace {

// An action set of the test's own, over browse index browse.
class TdmZkusebni : public TplgAkcePrehledu {
public:
    explicit TdmZkusebni(int browse = 0)
        : TplgAkcePrehledu(QStringLiteral("TdmZkusebni"),
                           ZalozeniAkci{.host = Host(), .editorClass = {}, .browse = browse}) {}
};

// One action as the tests compare it.
struct Akce {
    QString nazevSys;
    QString nazev;
    QString podmenu;
    int hotKey;
    bool verejna;
    QString guid;
    friend bool operator==(const Akce&, const Akce&) = default;
};

std::ostream& operator<<(std::ostream& os, const Akce& a) {
    return os << a.nazevSys.toStdString() << " '" << a.nazev.toStdString() << "' / '"
              << a.podmenu.toStdString() << "' " << a.hotKey << (a.verejna ? " public " : " private ")
              << a.guid.toStdString();
}

std::vector<Akce> akce(const TplgAkcePrehleduBase& objekt) {
    std::vector<Akce> vysledek;
    for (const auto& a : dynamic_cast<const TplgAkcePrehledu&>(objekt).seznamAkci())
        vysledek.push_back({a->NazevSys, a->Nazev, a->NazevPodmenu, a->HotKey, a->Verejna, a->GUID});
    return vysledek;
}

std::unique_ptr<TplgAkcePrehleduBase> vytvor(int browse) {
    const auto& b = browseDefinitions()[static_cast<std::size_t>(browse)];
    return browseActionClass(b.DMAkceClass).Create(Host(), b.EditorClass, browse);
}

TEST(BrowseActions, EveryClassListsItsActionsInOrder) {
    const Akce novy{"ActionNew", "Nový", "Editace", 113, true, {}};
    const Akce oprava{"ActionEdit", "Oprava", "Editace", 13, true, {}};
    const Akce zrusit{"ActionDelete", "Zrušit", "Editace", 46, true, {}};
    const auto s = [](Akce a, const char* guid) {
        a.guid = QString::fromLatin1(guid);
        return a;
    };
    struct Case {
        int browse;
        std::vector<Akce> expected;
    };
    const std::vector<Case> cases{
        // The configuration browse has no New action.
        {b_LCDKonfigurace,
         {s(oprava, "{1A9E9A4F-6F07-4766-A65C-1EE781A2F65F}"),
          s(zrusit, "{06CA5EDC-3BBA-4E65-AF3C-478312EEC2D3}"),
          {"ActionNovaKonfiguraceZOznacene", "Nová konfigurace z označené...", "Editace", 0, true,
           "{08F33C72-8217-4C66-BA8A-0F9FFF941D25}"}}},
        // The terminal browse has no standard actions.
        {b_LCDTerminal,
         {{"ActionEvidenceOperaci", "Evidence...", "Dilnoskop", 0, true,
           "{BF80E26F-61C4-44B3-A9B3-063377855266}"}}},
        {b_KontrolniPostupHlavicka,
         {s(novy, "{D2943389-8BBF-413D-839F-E0BF56562BCE}"),
          s(oprava, "{89125BDA-CE94-4491-BB62-E3535B28F53D}"),
          s(zrusit, "{F697BFE0-3871-4CEF-9EAA-47AE23DA20A9}"),
          {"ActionZobrazPolozky", "Položky kontrolního postupu", "Přehledy", 122, true,
           "{75794578-E7AB-427A-956C-DDC70D0C7CEC}"}}},
        {b_KontrolniPostupPolozka,
         {s(novy, "{938E13B1-7E10-4643-8274-963F0988639A}"),
          s(oprava, "{76431C4E-2CA3-4EF0-95B9-15C3C6A6D8C5}"),
          s(zrusit, "{C5B8D0B0-EABE-462A-9214-0AF9E90406BA}"),
          {"ActionZobrazHlavicku", "Zobraz hlavičku", "Přehledy", 0, true,
           "{EB997383-6A21-4691-B1D6-57C3A9F6607D}"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(akce(*vytvor(c.browse)), c.expected) << "browse " << c.browse;

    const auto& sada = extActionSets()[1];
    const auto zamestnanci = browseActionClass(sada.DMAkceClass).CreateTab(Host(), sada);
    EXPECT_EQ(akce(*zamestnanci), (std::vector<Akce>{{"ActionZmenaHesla", "Nastav heslo LCD...", "Dilnoskop",
                                                      0, false, "{092A83BD-B6AA-456D-AAFA-3ACE85996C6E}"}}));
    EXPECT_EQ(dynamic_cast<const TplgAkcePrehledu&>(*zamestnanci).seznamAkci().front()->IndexObrazku, 122);
    EXPECT_EQ(
        dynamic_cast<const TplgAkcePrehledu&>(*vytvor(b_LCDTerminal)).seznamAkci().front()->IndexObrazku,
        122);
}

TEST(BrowseActions, TheDispatchCreatesTheBuiltClasses) {
    EXPECT_NE(dynamic_cast<TdmPlgEALCD*>(vytvor(b_LCDTerminal).get()), nullptr);
    const auto& sada = extActionSets()[1];
    EXPECT_NE(
        dynamic_cast<TdmPlgTabCisZam*>(browseActionClass("tdmplgtabciszam").CreateTab(Host(), sada).get()),
        nullptr);
    EXPECT_EQ(errorMessage([] { browseActionClass("TdmPlgNeexistuje"); }),
              "Funkce \1TdmPlgNeexistuje\1 není v tomto sestavení pluginu k dispozici.");
}

TEST(BrowseActions, ActionsRunByTheirGuid) {
    TdmZkusebni objekt;
    QStringList spustene;
    objekt.PridejAkci("ActionA", "A", true, {}, kzpNikdy, 0, {}, "{00000000-0000-0000-0000-00000000000A}",
                      [&] { spustene.append("A"); });
    objekt.PridejAkci("ActionB", "B", true, {}, kzpNikdy, 0, {}, "{00000000-0000-0000-0000-00000000000B}",
                      [&] { spustene.append("B"); });
    EXPECT_EQ(objekt.SpustAkci("{00000000-0000-0000-0000-00000000000b}"), "");
    EXPECT_EQ(objekt.SpustAkci("{11111111-0000-0000-0000-00000000000B}"), "")
        << "an unknown GUID does nothing";
    EXPECT_EQ(spustene, QStringList{"B"});
    const QString skript = objekt.SpustAkci(kGuidRegistraceAkci);
    EXPECT_TRUE(skript.contains("N'{00000000-0000-0000-0000-00000000000A}'"));
    EXPECT_EQ(objekt.SpustAkci(kGuidRegistraceAkci.toLower()), skript);
    EXPECT_EQ(spustene, QStringList{"B"}) << "the registration script runs no action";
}

TEST(BrowseActions, StandardActionsAreNotInThisBuild) {
    auto objekt = vytvor(b_KontrolniPostupHlavicka);
    EXPECT_EQ(errorMessage([&] { objekt->SpustAkci("{D2943389-8BBF-413D-839F-E0BF56562BCE}"); }),
              "Funkce \1ActionNew\1 není v tomto sestavení pluginu k dispozici.");
}

TEST(BrowseActions, TwoClassesOfOneInstallationRunCannotShareAGuid) {
    TdmZkusebni prvni;
    TdmZkusebni druha;
    for (TdmZkusebni* objekt : {&prvni, &druha})
        objekt->PridejAkci("ActionX", "X", true, {}, kzpNikdy, 0, {},
                           "{00000000-0000-0000-0000-00000000000A}", {});
    // Outside an installation run each class checks only its own actions.
    EXPECT_FALSE(prvni.SpustAkci(kGuidRegistraceAkci).isEmpty());
    EXPECT_FALSE(druha.SpustAkci(kGuidRegistraceAkci).isEmpty());

    QSet<QString> pouzita;
    BehRegistraceAkci beh(pouzita);
    EXPECT_FALSE(prvni.SpustAkci(kGuidRegistraceAkci).isEmpty());
    EXPECT_EQ(errorMessage<DefinitionError>([&] { druha.SpustAkci(kGuidRegistraceAkci); }),
              "Duplicitni GUID externi akce {00000000-0000-0000-0000-00000000000A} - trida TdmZkusebni !");
}

TEST(BrowseActions, TheReservedGuidCannotBeAnAction) {
    TdmZkusebni objekt;
    for (const QString& guid : {kGuidRegistraceAkci, kGuidRegistraceAkci.toLower()})
        EXPECT_EQ(errorMessage<DefinitionError>(
                      [&] { objekt.PridejAkci("ActionX", "X", true, {}, kzpNikdy, 0, {}, guid, {}); }),
                  "GUID akce nemůže být {224BFCE4-62A1-4990-B723-FCF5BD14F45D}!");
    EXPECT_TRUE(objekt.seznamAkci().empty());
}

} // namespace
