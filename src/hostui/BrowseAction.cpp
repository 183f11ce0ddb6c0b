#include "hostui/BrowseAction.h"

#include "base/NotAvailable.h"
#include "hostui/BrowseActionClasses.h"

#include <QHash>

namespace provozmat {

namespace {
// Starts with the classes this build contains.
QHash<QString, BrowseActionClass>& classes() {
    static QHash<QString, BrowseActionClass> registered = [] {
        QHash<QString, BrowseActionClass> built;
        for (auto& [name, actionClass] : tridyAkciPrehledu())
            built.insert(name.toLower(), std::move(actionClass));
        return built;
    }();
    return registered;
}
} // namespace

void registerBrowseActionClass(const QString& className, BrowseActionClass actionClass) {
    classes().insert(className.toLower(), std::move(actionClass));
}

const BrowseActionClass& browseActionClass(const QString& className) {
    const auto it = classes().constFind(className.toLower());
    if (it == classes().constEnd())
        throwNotAvailable(className);
    return *it;
}

} // namespace provozmat
