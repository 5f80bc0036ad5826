/*
 * Looks up texts by number in a table parsed from an embedded resource. The first lookup reads the
 * whole resource into a hash, and later ones share it. Each entry is one line: id, tab, escaped
 * text.
 */
#include "platform/StringTable.h"

#include <QFile>
#include <QHash>

namespace {

QString Unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash before n gives a line break; before another character it is dropped, so a
        // doubled one gives one. A single backslash ending the text is kept.
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            out += next == u'n' ? QChar(u'\n') : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

QHash<int, QString> LoadTable()
{
    QHash<int, QString> table;
    QFile file(":/strings/strings.txt");
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QString content = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(content).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        bool ok = false;
        // A line with no tab, nothing before it or no valid number leaves ok false and is skipped.
        const int id = tab > 0 ? line.left(tab).toInt(&ok) : 0;
        // Later tabs belong to the text, and a repeated id keeps its last text.
        if (ok)
            table.insert(id, Unescape(line.mid(tab + 1)));
    }
    return table;
}

const QHash<int, QString> &Table()
{
    static const QHash<int, QString> table = LoadTable();
    return table;
}

}  // namespace

QString LoadStr(int id)
{
    return Table().value(id);
}

QString LoadStrRange(int first, int last)
{
    QString text;
    // Missing ids add nothing, and first above last gives an empty text.
    for (int id = first; id <= last; ++id)
        text += LoadStr(id);
    return text;
}

QString LoadStrRange(StringId::Range range)
{
    return LoadStrRange(range.first, range.last);
}
