#pragma once
// TplgAkcePrehledu, the base of every set of commands the plug-in adds to a host browse: the
// list of actions, running one by its GUID, the standard New / Edit / Delete actions of the
// browse's main table, and the registration script that makes the host list the actions.

#include "hostui/BrowseAction.h"

#include "base/Host.h"
#include "definitions/ExtensionRecords.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace provozmat {

// Asked to run this GUID, an action object returns its registration script instead; no
// action may use it.
inline const QString kGuidRegistraceAkci = QStringLiteral("{224BFCE4-62A1-4990-B723-FCF5BD14F45D}");

// When the action's parameters are written to the host's command row.
enum TKdyZapsatParametry : std::uint8_t { kzpNikdy, kzpInsert, kzpInsertUpdate };

// The work of one action.
using TplgJednaAkce = std::function<void()>;

// The work of an action this build does not contain: it raises the not-available error
// naming the action.
TplgJednaAkce akceNeniKDispozici(const QString& nazevSys);

struct TplgAkctionContainer {
    QString NazevSys{};
    QString Nazev{}; // caption
    TplgTxt NazevTxt = 0;
    TplgJednaAkce Akce{};
    QString GUID{};
    std::int32_t HotKey = 0; // virtual-key code; 0 = none
    bool Verejna = false;    // offered to all users
    QString NazevPodmenu{};
    TplgTxt NazevPodmenuTxt = 0;
    TKdyZapsatParametry KdyZapsatParametry = kzpNikdy;
    QString Parametry{};
    bool PridatOddelovacMenu = false;
    QString Napoveda{};
    TplgTxt NapovedaTxt = 0;
    int IndexObrazku = -1; // in the host's image list; -1 = none
};

using SeznamAkci = std::vector<std::unique_ptr<TplgAkctionContainer>>;

// What an action object is created with: the host interface, the browse's editor class and
// the browse definition's index (0 for an action set on a host browse).
struct ZalozeniAkci {
    Host host;
    QString editorClass{};
    int browse = 0;
};

class TplgAkcePrehledu : public TplgAkcePrehleduBase {
public:
    ~TplgAkcePrehledu() override;
    TplgAkcePrehledu(const TplgAkcePrehledu&) = delete;
    TplgAkcePrehledu& operator=(const TplgAkcePrehledu&) = delete;

    // The action with that GUID runs (an unknown GUID does nothing) and the result is empty;
    // the reserved GUID gives the registration script of all actions.
    QString SpustAkci(const QString& guid) override;

    // Adds an action with caption, help and submenu given by catalogue numbers.
    TplgAkctionContainer& PridejAkciTxt(const QString& nazevSys, TplgTxt nazevTxt, bool verejna,
                                        TplgTxt napovedaTxt, bool pridatOddelovacMenu,
                                        const QString& parametry, TKdyZapsatParametry kdyZapsatParametry,
                                        std::int32_t hotKey, TplgTxt nazevPodmenuTxt, const QString& guid,
                                        TplgJednaAkce akce);
    // Adds an action with a literal caption and submenu.
    TplgAkctionContainer& PridejAkci(const QString& nazevSys, const QString& nazev, bool verejna,
                                     const QString& parametry, TKdyZapsatParametry kdyZapsatParametry,
                                     std::int32_t hotKey, const QString& nazevPodmenu, const QString& guid,
                                     TplgJednaAkce akce);

    // The batch part that registers every action of the class (within the current
    // BehRegistraceAkci, whose GUIDs it checks for duplicates).
    sql::Sql registracniSkript() const;

    const SeznamAkci& seznamAkci() const noexcept { return FSeznamAkci; }
    const QString& nazevTridy() const noexcept { return nazevTridy_; }
    TplgBrowse browse() const noexcept { return FBrowse; }

protected:
    // Create (a plug-in browse) and, with browse 0, CreateTab (an action set on a host
    // browse). The standard actions are added for the GUIDs the browse definition sets.
    TplgAkcePrehledu(QString nazevTridy, const ZalozeniAkci& zalozeni);

    virtual void ActionNew();
    virtual void ActionEdit();
    virtual void ActionDelete();

    Host FOrvian;
    TplgBrowse FBrowse = bZadny;
    TplgTabulka FTabulka = tZadna;
    QString FPlgEditorClass;

private:
    void pridejStandardniAkce(int browse);
    TplgAkctionContainer& pridej(std::unique_ptr<TplgAkctionContainer> akce);

    QString nazevTridy_;
    SeznamAkci FSeznamAkci; // in the order the actions were added
};

// The browse-action class T, created through Create or CreateTab.
template <class T> BrowseActionClass tridaAkciPrehledu() {
    return BrowseActionClass{
        .Create = [](const Host& host, const QString& editorClass,
                     int browseIndex) -> std::unique_ptr<TplgAkcePrehleduBase> {
            return std::make_unique<T>(
                ZalozeniAkci{.host = host, .editorClass = editorClass, .browse = browseIndex});
        },
        .CreateTab = [](const Host& host,
                        const TplgExtAkceDef& sada) -> std::unique_ptr<TplgAkcePrehleduBase> {
            return std::make_unique<T>(
                ZalozeniAkci{.host = host, .editorClass = sada.EditorClass, .browse = 0});
        }};
}

} // namespace provozmat
