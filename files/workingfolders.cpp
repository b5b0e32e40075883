#include "files/workingfolders.h"

#include <QCoreApplication>

namespace velmora {

QString ProgramDir()
{
    static const QString dir = [] {
        QString path = QCoreApplication::applicationDirPath();
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        return path;
    }();
    return dir;
}

QString stampFolder()
{
    return ProgramDir() + QStringLiteral("stamp/");
}
QString templateFolder()
{
    return ProgramDir() + QStringLiteral("shablon/");
}
QString emblemFolder()
{
    return ProgramDir() + QStringLiteral("gerb/");
}

} // namespace velmora
