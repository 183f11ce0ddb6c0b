#pragma once
// The installation as the plug-in list starts it: the process's definitions into the host's
// current database, in the installation form, confirmed in the change dialog or silently.

#include "install/Installation.h"

namespace provozmat {

class Host;

// The plug-in's identity as the installation uses it.
IdentitaInstalace identitaInstalace();

// Runs the installation. Outside silent mode a finished installation tells the user that the
// host ends, and ends it: the host must start again to load what was installed.
void spustInstalaci(const Host& host, bool tichy);

// Asks the host application to end: its event loop quits once it runs again.
void ukonciHostitele();

} // namespace provozmat
