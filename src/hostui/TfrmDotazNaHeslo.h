#pragma once
// The dialog in which an office user sets a worker's terminal password: the worker's number and
// names, and the password in clear text.

#include <QDialog>

#include <cstdint>

class QLineEdit;
class QPushButton;

namespace provozmat {

class Host;

class TfrmDotazNaHeslo : public QDialog {
public:
    static constexpr int kDelkaHesla = 20;

    // Reads the worker's number and names; the fields stay empty when he is not found.
    TfrmDotazNaHeslo(const Host& host, std::int64_t idZamestnance, const QString& heslo,
                     QWidget* parent = nullptr);

    QLineEdit* cislo() const noexcept { return cislo_; }
    QLineEdit* jmeno() const noexcept { return jmeno_; }
    QLineEdit* prijmeni() const noexcept { return prijmeni_; }
    QLineEdit* heslo() const noexcept { return heslo_; }
    QPushButton* bOk() const noexcept { return ok_; }
    QPushButton* bStorno() const noexcept { return storno_; }

    // Shows the dialog with the old password; true (and the edited password) only for "Ok".
    static bool go(const Host& host, std::int64_t idZamestnance, QString& heslo);

private:
    QLineEdit* cislo_;
    QLineEdit* jmeno_;
    QLineEdit* prijmeni_;
    QLineEdit* heslo_;
    QPushButton* ok_;
    QPushButton* storno_;
};

} // namespace provozmat
