// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared helpers of the test programs: the application object, the seal fonts, runs of the
// built program, fixtures, and image comparison. Nothing here needs widgets: the core's tests
// link the core alone, so the build proves that the core needs none. Window tests add
// windowtestsupport.h.

#include "render/fonts.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <QTest>

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

namespace velmora::test {

// Colours as the images hold them, 0xRRGGBB.
inline constexpr QRgb kWhite = 0xFFFFFF;
inline constexpr QRgb kBlack = 0x000000;
inline constexpr QRgb kRed = 0xFF0000;
inline constexpr QRgb kGrey = 0x808080;
inline constexpr QRgb kBlue = 0x0000FF;

// One run of a program: exit code (-1 when it did not finish normally in time, a minute unless
// told) and what it printed.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline ProgramRun runProgram(const QString &program, const QStringList &arguments,
                             const QProcessEnvironment &env, int timeoutMs = 60000,
                             const QString &workingDirectory = {})
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The environment of a machine without a display: empty X11 and Wayland addresses, no
// platform chosen, no runtime folder.
inline QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString());
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    return env;
}

// The built program, run on the offscreen platform.
inline ProgramRun runProgram(const QStringList &arguments, const QString &workingDirectory = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return runProgram(QStringLiteral(VELMORA_BINARY), arguments, env, 60000, workingDirectory);
}

// Test data and the program's own samples by name, and a whole file's bytes (empty when it
// cannot be read).
inline QString templatePath(const QString &name)
{
    return QStringLiteral(VELMORA_TEST_DATA "/templates/") + name;
}
inline QString samplePath(const QString &name)
{
    return QStringLiteral(VELMORA_SAMPLES "/") + name;
}
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Number of pixels that differ between two images of the same size (-1 when sizes differ).
inline int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            count += (p[col] & 0xFFFFFF) != (q[col] & 0xFFFFFF);
    }
    return count;
}

inline QRgb rgbAt(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace velmora::test

// What the window and the exports remember goes to a folder of this run, never to the user's
// settings.
#define VELMORA_TEST_SETTINGS_OF_THIS_RUN                                                                    \
    QTemporaryDir settingsDir;                                                                               \
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir.path()));                                       \
    QSettings::setDefaultFormat(QSettings::IniFormat);                                                       \
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

// A test main with a GUI application object (no widgets) and the seal fonts registered.
#define VELMORA_TEST_MAIN(TestClass)                                                                         \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        QGuiApplication app(argc, argv);                                                                     \
        velmora::registerSealFonts();                                                                        \
        VELMORA_TEST_SETTINGS_OF_THIS_RUN                                                                    \
        TestClass tc;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
