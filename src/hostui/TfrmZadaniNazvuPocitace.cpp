#include "hostui/TfrmZadaniNazvuPocitace.h"

#include "hostui/WindowsAvailable.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace provozmat {

TfrmZadaniNazvuPocitace::TfrmZadaniNazvuPocitace(const QString& nazev, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Zadání názvu počítače"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Název počítače pro novou konfiguraci :"), this));
    nazev_ = new QLineEdit(nazev, this);
    layout->addWidget(nazev_);
    auto* tlacitka = new QDialogButtonBox(this);
    ok_ = tlacitka->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    storno_ = tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    ok_->setDefault(true);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(tlacitka);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TfrmZadaniNazvuPocitace::go(const Host& /*host*/, QString& nazev) {
    vyzadujOkna(QStringLiteral("Zadání názvu počítače"));
    TfrmZadaniNazvuPocitace dialog(nazev);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    nazev = dialog.cNAzevPocitace()->text();
    return true;
}

} // namespace provozmat
