#pragma once
// How the terminal starts from the host: the launch creates the terminal state, shows the login
// screen modally, frees the state whatever happens and refreshes the host browse. The screens
// live in a folder built after this one; they register themselves here, so that neither the
// terminal core nor the host-side actions depend on them.

#include "terminal/TerminalDialogs.h"

#include <functional>
#include <memory>

namespace provozmat {

class Host;
class TGlobalData;

// What the terminal screens give the launch.
struct TerminalniObrazovky {
    // The dialogs and progress window of a session on that host interface.
    std::function<std::unique_ptr<TerminalDialogs>(const Host& host)> dialogy;
    // Shows the login screen modally for the session; returns when the terminal is switched off.
    std::function<void(const Host& host, TGlobalData& gd)> prihlaseni;

    bool uplne() const { return dialogy && prihlaseni; }
};

// Registers the screens (replacing any registered before); an empty value removes them.
void nastavTerminalniObrazovky(TerminalniObrazovky obrazovky);
// The registered screens; not uplne() when this build has none.
const TerminalniObrazovky& terminalniObrazovky();

// The launch with these screens: create, login screen, free, RefreshBrowse(-1). An error of the
// login screen or of the configuration's loading raises after the state has been freed, and the
// browse is then not refreshed.
void spustTerminal(const Host& host, const TerminalniObrazovky& obrazovky);

} // namespace provozmat
