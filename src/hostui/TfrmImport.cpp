#include "hostui/TfrmImport.h"

#include "base/Format.h"
#include "lang/Messages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace provozmat {

TfrmImport::TfrmImport(const QString& verejneJmeno, std::vector<NabidkaImportu>& nabidky, QWidget* parent)
    : QDialog(parent), nabidky_(nabidky) {
    setWindowTitle(format(QStringLiteral("Import - plugin %s"), {verejneJmeno}));
    auto* layout = new QVBoxLayout(this);
    for (const DruhImportu druh : {DruhImportu::Formulare, DruhImportu::Filtry, DruhImportu::Opisy}) {
        auto* volba = new QCheckBox(hlaska(textDruhuImportu(druh)), this);
        volba->setEnabled(false);
        for (const auto& n : nabidky)
            if (n.druh == druh) {
                volba->setEnabled(n.novejsi);
                volba->setChecked(n.novejsi && n.vybrano);
                volba->setToolTip(n.soubor);
            }
        volby_[druh] = volba;
        layout->addWidget(volba);
    }
    auto* tlacitka = new QDialogButtonBox(this);
    tlacitka->addButton(hlaska(19), QDialogButtonBox::AcceptRole);
    tlacitka->addButton(hlaska(2), QDialogButtonBox::RejectRole);
    connect(tlacitka, &QDialogButtonBox::accepted, this, [this] {
        prevezmi();
        accept();
    });
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(tlacitka);
}

void TfrmImport::prevezmi() {
    for (auto& n : nabidky_)
        n.vybrano = n.novejsi && volby_.at(n.druh)->isChecked();
}

bool vyberImportu(const QString& verejneJmeno, std::vector<NabidkaImportu>& nabidky) {
    TfrmImport form(verejneJmeno, nabidky);
    return form.exec() == QDialog::Accepted;
}

} // namespace provozmat
