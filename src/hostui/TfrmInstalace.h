#pragma once
// The installation form: a small borderless window with the plug-in's logo, its title, the step
// that runs and a gauge. "Spustit" runs the installation; a silent installation presses it by
// itself when the form first shows. While the steps run the form cannot be closed.

#include "base/HostColour.h"
#include "hostui/PracovniDialog.h"
#include "install/Installation.h"

#include <QColor>
#include <QImage>

#include <cstdint>
#include <exception>

class QLabel;
class QProgressBar;
class QPushButton;

namespace provozmat {

class Host;

// The gauge's colour unless the plug-in gives its own (the host's colour number 9736464).
inline constexpr std::uint32_t kBarvaProcPruhu = 9736464;

class TfrmInstalace : public PracovniDialog, public PrubehInstalace {
public:
    // logo and barvaPruhu are the plug-in's (an empty logo: the form's own picture; the plug-in's
    // colour counts only with a logo and when it is not white).
    TfrmInstalace(const Host& host, Instalace& instalace, const IdentitaInstalace& identita,
                  const QImage& logo, std::uint32_t barvaPruhu, bool tichy, QWidget* parent = nullptr);
    ~TfrmInstalace() override;
    TfrmInstalace(const TfrmInstalace&) = delete;
    TfrmInstalace& operator=(const TfrmInstalace&) = delete;

    QPushButton* bOK() const noexcept { return bOK_; }
    QPushButton* bStorno() const noexcept { return bStorno_; }
    QLabel* labelPrihlaseni() const noexcept { return labelPrihlaseni_; }
    QLabel* labelCoTestuji() const noexcept { return labelCoTestuji_; }
    QProgressBar* procPruh() const noexcept { return procPruh_; }

    const VysledekInstalace& vysledek() const noexcept { return vysledek_; }
    // The error that stopped the installation, for the caller to raise.
    std::exception_ptr chyba() const noexcept { return chyba_; }

    // What the installation shows.
    void maximum(int hodnota) override;
    void popis(const QString& text) override;
    void posun() override;

private:
    void spust();
    void rozmisti(const QImage& logo);

    const Host& host_;
    Instalace& instalace_;
    VysledekInstalace vysledek_;
    std::exception_ptr chyba_;

    QLabel* imageLogo_;
    QLabel* labelPrihlaseni_;
    QLabel* labelCoTestuji_;
    QProgressBar* procPruh_;
    QPushButton* bOK_;
    QPushButton* bStorno_;
};

} // namespace provozmat
