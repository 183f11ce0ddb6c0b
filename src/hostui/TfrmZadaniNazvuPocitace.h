#pragma once
// The dialog that asks for the computer name of a new terminal configuration.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace provozmat {

class Host;

class TfrmZadaniNazvuPocitace : public QDialog {
public:
    explicit TfrmZadaniNazvuPocitace(const QString& nazev, QWidget* parent = nullptr);

    QLineEdit* cNAzevPocitace() const noexcept { return nazev_; }
    QPushButton* bOK() const noexcept { return ok_; }
    QPushButton* bStorno() const noexcept { return storno_; }

    // Shows the dialog prefilled with nazev; true (and the edited name) only for OK.
    static bool go(const Host& host, QString& nazev);

private:
    QLineEdit* nazev_;
    QPushButton* ok_;
    QPushButton* storno_;
};

} // namespace provozmat
