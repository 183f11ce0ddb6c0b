#pragma once
// A modal dialog that cannot be closed while it works, and that a silent run presses by itself:
// the button it names is clicked, through the event queue, once the dialog first shows.

#include <QDialog>

class QAbstractButton;

namespace provozmat {

class PracovniDialog : public QDialog {
public:
    using QDialog::QDialog;

    bool pracuje() const noexcept { return pracuje_; }
    void reject() override;

protected:
    void setPracuje(bool pracuje) noexcept { pracuje_ = pracuje; }
    // The button clicked when the dialog first shows; none: nothing is clicked.
    void stiskniPoZobrazeni(QAbstractButton* tlacitko) noexcept { poZobrazeni_ = tlacitko; }

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool pracuje_ = false;
    bool zobrazeno_ = false;
    QAbstractButton* poZobrazeni_ = nullptr; // a child of the dialog
};

} // namespace provozmat
