#pragma once
// The import form after an installation: the three kinds of files the plug-in ships (report
// forms, filters, transcripts) as tick boxes, enabled only for files newer than the last import.

#include "install/InstallationImport.h"

#include <QDialog>

#include <map>
#include <vector>

class QCheckBox;

namespace provozmat {

class TfrmImport : public QDialog {
public:
    TfrmImport(const QString& verejneJmeno, std::vector<NabidkaImportu>& nabidky, QWidget* parent = nullptr);

    QCheckBox* volba(DruhImportu druh) const { return volby_.at(druh); }
    // Copies the ticks into the offers.
    void prevezmi();

private:
    std::vector<NabidkaImportu>& nabidky_;
    std::map<DruhImportu, QCheckBox*> volby_;
};

// Shows the form; true (with the ticks in vybrano) when the user confirms.
bool vyberImportu(const QString& verejneJmeno, std::vector<NabidkaImportu>& nabidky);

} // namespace provozmat
