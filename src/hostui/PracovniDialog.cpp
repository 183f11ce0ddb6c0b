#include "hostui/PracovniDialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QTimer>

namespace provozmat {

void PracovniDialog::reject() {
    if (!pracuje_)
        QDialog::reject();
}

void PracovniDialog::closeEvent(QCloseEvent* event) {
    if (pracuje_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void PracovniDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (zobrazeno_)
        return;
    zobrazeno_ = true;
    if (poZobrazeni_)
        QTimer::singleShot(0, poZobrazeni_, &QAbstractButton::click);
}

} // namespace provozmat
