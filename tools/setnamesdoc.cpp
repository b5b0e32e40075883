// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the table of --set names into the README (Markdown) and the man page (tbl), between
// their "set names begin" and "set names end" marker lines; test_setnames checks they are current.

#include "model/setnames.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int status = 0;
    for (const QString &path : app.arguments().mid(1)) {
        const bool markdown = path.endsWith(QLatin1String(".md"));
        const QString begin =
            markdown ? QStringLiteral("<!-- set names begin -->") : QStringLiteral(".\\\" set names begin");
        const QString end =
            markdown ? QStringLiteral("<!-- set names end -->") : QStringLiteral(".\\\" set names end");
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
            status = 1;
            continue;
        }
        const QString text = QString::fromUtf8(in.readAll());
        const qsizetype from = text.indexOf(begin);
        const qsizetype to = text.indexOf(end);
        if (from < 0 || to < from) {
            std::fprintf(stderr, "%s: no marker lines\n", qPrintable(path));
            status = 1;
            continue;
        }
        const qsizetype start = text.indexOf(u'\n', from) + 1;
        const qsizetype stop = text.lastIndexOf(u'\n', to) + 1;
        const QString table = markdown ? velmora::setNamesMarkdown() : velmora::setNamesRoff();
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write((text.left(start) + table + text.mid(stop)).toUtf8()) < 0 || !out.commit()) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(path));
            status = 1;
        }
    }
    return status;
}
