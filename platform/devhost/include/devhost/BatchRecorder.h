#pragma once
// Records the batches a plug-in sends through a workstation as a script that the engine shell
// and the golden tests run batch by batch: each batch followed by a line "GO". Line breaks are
// written as "\n" whichever the plug-in used ("\r" or "\r\n"): to T-SQL both are white space,
// and the script reads the same on every system.

#include <QString>

namespace devhost {

class Workstation;

class BatchRecorder {
public:
    // Records from now on what the workstation's host interfaces are sent, until destroyed.
    explicit BatchRecorder(Workstation& workstation);
    ~BatchRecorder();
    BatchRecorder(const BatchRecorder&) = delete;
    BatchRecorder& operator=(const BatchRecorder&) = delete;

    // Adds a comment line (a "--" line for every line of the text) before the next batch.
    void comment(const QString& text);
    // Stops recording what follows until resume (set-up the script does not need).
    void pause() noexcept { paused_ = true; }
    void resume() noexcept { paused_ = false; }

    const QString& script() const noexcept { return script_; }

private:
    void add(const QString& batch);

    Workstation& workstation_;
    QString script_;
    bool paused_ = false;
};

} // namespace devhost
