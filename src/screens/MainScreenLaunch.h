#pragma once
// How the login screen opens the terminal's main screen for a logged-in worker. The main screen
// registers itself here; until one is registered, opening it raises the error of a function
// this build does not contain, which the login screen shows before it logs the worker out.

#include <functional>

namespace provozmat {

class Host;
class TGlobalData;

// Shows the main screen modally for the session's worker; returns when it closes.
using HlavniObrazovka = std::function<void(const Host& host, TGlobalData& gd)>;

// Registers the main screen (replacing any registered before); an empty value removes it.
void nastavHlavniObrazovku(HlavniObrazovka obrazovka);
void otevriHlavniObrazovku(const Host& host, TGlobalData& gd);

} // namespace provozmat
