#pragma once
// Registers the terminal's screens with the launch of the terminal core: the session's dialogs
// are the terminal's own windows and the login screen runs the terminal.

namespace provozmat {

void zaregistrujTerminalniObrazovky();

} // namespace provozmat
