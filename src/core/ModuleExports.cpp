// The module's C exports: the in-process server's entry points and the plug-in's own.
// Only these symbols are visible outside the module.

#include "base/Text.h"
#include "core/ModuleRegistration.h"
#include "core/PluginObject.h"
#include "definitions/PluginKonfig.h"
#include "ov/ErrorInfo.h"
#include "ov/Plugin.h"

#include <cstring>

#define PROVOZMAT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The identity is created and checked when the module is loaded; a module whose identity
// fails its check serves nothing and says why.
const provozmat::ModuleLoadResult& moduleLoad() {
    static const provozmat::ModuleLoadResult result = provozmat::loadModule();
    return result;
}
[[maybe_unused]] const auto& loadedAtStart = moduleLoad();

} // namespace

// Every export runs its body inside ov::guarded: nothing thrown inside the module reaches the C
// caller; it gets a failing result with the text in the error info.

PROVOZMAT_EXPORT ov::HRESULT DllGetClassObject(const ov::Guid* classId, const ov::Guid* interfaceId,
                                               void** object) noexcept {
    return ov::guarded([&] {
        if (!classId || !interfaceId || !object)
            return ov::E_POINTER;
        *object = nullptr;
        if (!moduleLoad().ok)
            return ov::fail(moduleLoad().errorText.toStdU16String());
        if (*classId != provozmat::pluginKonfig().FPluginClass_ID)
            return ov::CLASS_E_CLASSNOTAVAILABLE;
        auto factory = ov::ComPtr<ov::IClassFactory>(new provozmat::TPluginClassFactory);
        return factory->QueryInterface(*interfaceId, object);
    });
}

PROVOZMAT_EXPORT ov::HRESULT DllCanUnloadNow() noexcept {
    return ov::guarded([] {
        return ov::liveObjectCount().load() == 0 && provozmat::TPluginClassFactory::locks() == 0
                   ? ov::S_OK
                   : ov::S_FALSE;
    });
}

PROVOZMAT_EXPORT ov::HRESULT DllRegisterServer() noexcept {
    return ov::guarded([] { return provozmat::registerServer() ? ov::S_OK : ov::E_FAIL; });
}

PROVOZMAT_EXPORT ov::HRESULT DllUnregisterServer() noexcept {
    return ov::guarded([] { return provozmat::unregisterServer() ? ov::S_OK : ov::E_FAIL; });
}

// The name's length without the terminating zero, or 0 when the module serves nothing. The
// name and the zero are written only when the buffer holds both; a shorter buffer gets an
// empty text (when it holds at least the zero), so a caller asks with a null buffer first.
PROVOZMAT_EXPORT std::int32_t PluginGetSysAndClassName(char* buffer, std::int32_t bufferSize) noexcept {
    std::int32_t length = 0;
    const ov::HRESULT result = ov::guarded([&] {
        if (buffer && bufferSize > 0)
            buffer[0] = '\0';
        if (!moduleLoad().ok)
            return ov::E_FAIL;
        const QByteArray text = provozmat::pluginKonfig().SysAndClassName().toLocal8Bit();
        length = static_cast<std::int32_t>(text.size());
        if (buffer && bufferSize > length) {
            std::memcpy(buffer, text.constData(), static_cast<std::size_t>(length));
            buffer[length] = '\0';
        }
        return ov::S_OK;
    });
    return ov::failed(result) ? 0 : length;
}

PROVOZMAT_EXPORT void PluginReadyForSilentInstall() noexcept {}

PROVOZMAT_EXPORT void PluginReadyForSuperSilentInstall() noexcept {}
