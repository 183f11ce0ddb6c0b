#include "hostui/TfrmDotazNaHeslo.h"

#include "base/Host.h"
#include "hostui/WindowsAvailable.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace provozmat {

namespace {
QLineEdit* poleJenProCteni(QWidget* rodic) {
    auto* pole = new QLineEdit(rodic);
    pole->setReadOnly(true);
    return pole;
}
} // namespace

TfrmDotazNaHeslo::TfrmDotazNaHeslo(const Host& host, std::int64_t idZamestnance, const QString& heslo,
                                   QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Nastavení přihlašovacího hesla zaměstnanci"));
    auto* layout = new QVBoxLayout(this);
    auto* pole = new QFormLayout;
    cislo_ = poleJenProCteni(this);
    jmeno_ = poleJenProCteni(this);
    prijmeni_ = poleJenProCteni(this);
    heslo_ = new QLineEdit(heslo, this);
    heslo_->setMaxLength(kDelkaHesla);
    heslo_->setEchoMode(QLineEdit::Normal);
    pole->addRow(QStringLiteral("Os. číslo:"), cislo_);
    pole->addRow(QStringLiteral("Jméno:"), jmeno_);
    pole->addRow(QStringLiteral("Příjmení:"), prijmeni_);
    pole->addRow(QString(), heslo_);
    layout->addLayout(pole);
    auto* tlacitka = new QDialogButtonBox(this);
    ok_ = tlacitka->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    storno_ = tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    ok_->setDefault(true); // Enter confirms; Escape rejects as in every dialog
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(tlacitka);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    heslo_->setFocus();

    HostQuery q = host.openSql(
        sql::statement("SELECT Cislo=z.Cislo, z.Jmeno, z.Prijmeni\rFROM TabCisZam z WHERE z.ID={}",
                       {sql::integer(idZamestnance)}));
    if (!q.eof()) {
        cislo_->setText(q.value(QStringLiteral("Cislo")).toString());
        jmeno_->setText(q.value(QStringLiteral("Jmeno")).toString());
        prijmeni_->setText(q.value(QStringLiteral("Prijmeni")).toString());
    }
}

bool TfrmDotazNaHeslo::go(const Host& host, std::int64_t idZamestnance, QString& heslo) {
    vyzadujOkna(QStringLiteral("Nastavení přihlašovacího hesla zaměstnanci"));
    TfrmDotazNaHeslo dialog(host, idZamestnance, heslo);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    heslo = dialog.heslo()->text();
    return true;
}

} // namespace provozmat
