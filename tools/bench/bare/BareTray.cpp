// The least that a Qt tray program can be: the yardstick for Dovan's budgets. It prints a line once it has started.

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QPixmap square(22, 22);
    square.fill(Qt::gray);
    QSystemTrayIcon icon{QIcon(square)};
    icon.show();
    QTimer::singleShot(0, [] {
        std::puts("started");
        std::fflush(stdout);
    });
    return QApplication::exec();
}
