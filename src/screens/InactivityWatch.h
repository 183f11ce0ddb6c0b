#pragma once
// Automatic logout after inactivity. The terminal's windows (screens and dialogs) register while
// they are shown, the login screen marked as the bottom one. Activity is a window activation, a
// mouse press or release, a key press anywhere in the application, a code from a reader, a
// running batch and an open progress window. When none comes for the limit, every registered
// window above the login screen closes with its "nothing confirmed" result, the topmost first;
// the login screen then logs the worker out when its main screen returns. The login screen
// itself receives the event udalostNeaktivity(), posted, so that it can return to its start.

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <vector>

class QDialog;
class QTimer;

namespace provozmat {

class HlidacNeaktivity : public QObject {
public:
    using Hodiny = std::function<std::chrono::steady_clock::time_point()>;

    // The watch of this application, made on first use as a child of the application object.
    static HlidacNeaktivity& instance();

    // The limit in seconds; not positive means 60.
    static void nastavLimit(int sekundy) noexcept;
    static int limit() noexcept;
    // The event posted to the login screen when the limit has passed.
    static QEvent::Type udalostNeaktivity();

    // A window shown (bottom: the login screen) and one hidden again.
    void zaregistruj(QDialog* okno, int vysledekNicNepotvrzeno, bool prihlasovaci = false);
    void odregistruj(QDialog* okno);

    // Activity that no event of the window system shows (a reader code, a batch).
    void aktivita();
    // A progress window opened and closed: while one is open the terminal is working.
    void prubehZacal();
    void prubehSkoncil();
    // Closes what the limit closes when it has passed since the last activity; the timer calls
    // it every second.
    void zkontroluj();

    // For tests: the clock the watch reads.
    void nastavHodiny(Hodiny hodiny);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    explicit HlidacNeaktivity(QObject* rodic);
    void zavriNadPrihlasenim();

    struct Okno {
        QPointer<QDialog> dialog;
        int vysledek;
        bool prihlasovaci;
    };
    std::vector<Okno> okna_;
    int otevrenePrubehy_ = 0;
    QTimer* casovac_;
    Hodiny hodiny_;
    std::chrono::steady_clock::time_point posledni_;
    std::chrono::steady_clock::time_point posledniKontrola_;
};

} // namespace provozmat
