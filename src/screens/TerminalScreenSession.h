#pragma once
// The terminal session as its screens see it: the session's dialogs, the name of the worker it
// has identified and its configuration's inactivity limit.

#include "screens/ScreenSession.h"

namespace provozmat {

class TGlobalData;

class TerminalScreenSession : public ScreenSession {
public:
    explicit TerminalScreenSession(TGlobalData& gd) noexcept : gd_(gd) {}

    TGlobalData& gd() const noexcept { return gd_; }

    TerminalDialogs& dialogy() override;
    // The identified worker's name, also while his password is pending.
    QString jmenoZamestnance() const override;
    int casNeaktivitySecMax() const override;

private:
    TGlobalData& gd_;
};

} // namespace provozmat
