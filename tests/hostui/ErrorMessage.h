#pragma once
// The message of the error a piece of work raises.

#include "base/PluginError.h"

#include <QString>

namespace provozmat::test {

// The message of the error of type E that work raises; "(no error)" when it raises none.
template <class E = PluginError, class F> QString errorMessage(F&& work) {
    try {
        work();
    } catch (const E& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace provozmat::test
