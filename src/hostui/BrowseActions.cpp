#include "hostui/BrowseActions.h"

#include "base/NotAvailable.h"
#include "base/SpravceOrvianu.h"
#include "definitions/BrowseDefinitions.h"
#include "definitions/SelfCheck.h"
#include "hostui/ActionRegistration.h"
#include "lang/Messages.h"

namespace provozmat {

namespace {

// Hot keys of the standard actions: the virtual-key codes of F2, Enter and Delete.
constexpr std::int32_t kKlavesaF2 = 113;
constexpr std::int32_t kKlavesaEnter = 13;
constexpr std::int32_t kKlavesaDelete = 46;

QString textCisla(TplgTxt index) {
    return index == 0 ? QString() : hlaska(index);
}

} // namespace

TplgAkcePrehledu::TplgAkcePrehledu(QString nazevTridy, const ZalozeniAkci& zalozeni)
    : FOrvian(zalozeni.host), FPlgEditorClass(zalozeni.editorClass), nazevTridy_(std::move(nazevTridy)) {
    pridejStandardniAkce(zalozeni.browse);
    // Attached last: a constructor that fails leaves nothing behind in the registry.
    spravceOrvianu().NastavAkce(FOrvian.raw(), this);
}

void TplgAkcePrehledu::pridejStandardniAkce(int browse) {
    const auto& prehledy = browseDefinitions();
    if (browse <= 0 || browse >= static_cast<int>(prehledy.size()))
        return;
    const TplgVychoziNastaveniBrowse& b = prehledy[static_cast<std::size_t>(browse)];
    FBrowse = static_cast<TplgBrowse>(browse);
    FTabulka = b.HlavniTabulka;
    if (!b.GUID_ActionNew.isEmpty())
        PridejAkciTxt(QStringLiteral("ActionNew"), hlNovy, true, 0, false, {}, kzpNikdy, kKlavesaF2,
                      hlEditace, b.GUID_ActionNew, [this] { ActionNew(); });
    if (!b.GUID_ActionEdit.isEmpty())
        PridejAkciTxt(QStringLiteral("ActionEdit"), hlOprava, true, 0, false, {}, kzpNikdy, kKlavesaEnter,
                      hlEditace, b.GUID_ActionEdit, [this] { ActionEdit(); });
    if (!b.GUID_ActionDelete.isEmpty())
        PridejAkciTxt(QStringLiteral("ActionDelete"), hlZrusit, true, 0, false, {}, kzpNikdy, kKlavesaDelete,
                      hlEditace, b.GUID_ActionDelete, [this] { ActionDelete(); });
}

TplgAkcePrehledu::~TplgAkcePrehledu() {
    spravceOrvianu().NastavAkce(FOrvian.raw(), nullptr);
}

TplgAkctionContainer& TplgAkcePrehledu::pridej(std::unique_ptr<TplgAkctionContainer> akce) {
    if (akce->GUID.compare(kGuidRegistraceAkci, Qt::CaseInsensitive) == 0)
        throw DefinitionError(QStringLiteral("GUID akce nemůže být %1!").arg(kGuidRegistraceAkci));
    FSeznamAkci.push_back(std::move(akce));
    return *FSeznamAkci.back();
}

TplgAkctionContainer& TplgAkcePrehledu::PridejAkciTxt(const QString& nazevSys, TplgTxt nazevTxt, bool verejna,
                                                      TplgTxt napovedaTxt, bool pridatOddelovacMenu,
                                                      const QString& parametry,
                                                      TKdyZapsatParametry kdyZapsatParametry,
                                                      std::int32_t hotKey, TplgTxt nazevPodmenuTxt,
                                                      const QString& guid, TplgJednaAkce akce) {
    return pridej(std::make_unique<TplgAkctionContainer>(
        TplgAkctionContainer{.NazevSys = nazevSys,
                             .Nazev = textCisla(nazevTxt),
                             .NazevTxt = nazevTxt,
                             .Akce = std::move(akce),
                             .GUID = guid,
                             .HotKey = hotKey,
                             .Verejna = verejna,
                             .NazevPodmenu = textCisla(nazevPodmenuTxt),
                             .NazevPodmenuTxt = nazevPodmenuTxt,
                             .KdyZapsatParametry = kdyZapsatParametry,
                             .Parametry = parametry,
                             .PridatOddelovacMenu = pridatOddelovacMenu,
                             .Napoveda = textCisla(napovedaTxt),
                             .NapovedaTxt = napovedaTxt,
                             .IndexObrazku = -1}));
}

TplgAkctionContainer& TplgAkcePrehledu::PridejAkci(const QString& nazevSys, const QString& nazev,
                                                   bool verejna, const QString& parametry,
                                                   TKdyZapsatParametry kdyZapsatParametry,
                                                   std::int32_t hotKey, const QString& nazevPodmenu,
                                                   const QString& guid, TplgJednaAkce akce) {
    return pridej(
        std::make_unique<TplgAkctionContainer>(TplgAkctionContainer{.NazevSys = nazevSys,
                                                                    .Nazev = nazev,
                                                                    .NazevTxt = 0,
                                                                    .Akce = std::move(akce),
                                                                    .GUID = guid,
                                                                    .HotKey = hotKey,
                                                                    .Verejna = verejna,
                                                                    .NazevPodmenu = nazevPodmenu,
                                                                    .NazevPodmenuTxt = 0,
                                                                    .KdyZapsatParametry = kdyZapsatParametry,
                                                                    .Parametry = parametry,
                                                                    .PridatOddelovacMenu = false,
                                                                    .Napoveda = {},
                                                                    .NapovedaTxt = 0,
                                                                    .IndexObrazku = -1}));
}

QString TplgAkcePrehledu::SpustAkci(const QString& guid) {
    if (guid.compare(kGuidRegistraceAkci, Qt::CaseInsensitive) == 0)
        return registracniSkript().text();
    for (const auto& a : FSeznamAkci)
        if (a->GUID.compare(guid, Qt::CaseInsensitive) == 0) {
            if (a->Akce)
                a->Akce();
            break;
        }
    return {};
}

sql::Sql TplgAkcePrehledu::registracniSkript() const {
    if (QSet<QString>* beh = BehRegistraceAkci::aktualni())
        return provozmat::registracniSkript(FSeznamAkci, nazevTridy_, identitaAkci(), *beh);
    QSet<QString> pouzita;
    return provozmat::registracniSkript(FSeznamAkci, nazevTridy_, identitaAkci(), pouzita);
}

TplgJednaAkce akceNeniKDispozici(const QString& nazevSys) {
    return [nazevSys] { throwNotAvailable(nazevSys); };
}

// Editing the browse's records is not part of this build.
void TplgAkcePrehledu::ActionNew() {
    akceNeniKDispozici(QStringLiteral("ActionNew"))();
}

void TplgAkcePrehledu::ActionEdit() {
    akceNeniKDispozici(QStringLiteral("ActionEdit"))();
}

void TplgAkcePrehledu::ActionDelete() {
    akceNeniKDispozici(QStringLiteral("ActionDelete"))();
}

} // namespace provozmat
