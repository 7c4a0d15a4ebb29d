#pragma once
// The application object. An exception thrown while an event is handled must
// not cross Qt's event loop: it is caught here, its message is reported, and
// the loop goes on with the next event.

#include <QApplication>

#include <functional>
#include <iosfwd>

class CalcApplication : public QApplication {
    Q_OBJECT
public:
    using ErrorReporter = std::function<void(const QString& message)>;

    CalcApplication(int& argc, char** argv);
    // Ends the connection to the display in an order that cannot hang.
    ~CalcApplication() override;
    // The default reporter shows an error message box.
    void SetErrorReporter(ErrorReporter reporter);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    ErrorReporter m_report;
};

// Runs `startAndRun` (start-up and the event loop) and returns its exit
// code; an exception that escapes it is written to `errors` and gives 1.
int RunGuarded(const std::function<int()>& startAndRun, std::ostream& errors);
