#pragma once
// English left in a translated message: the words, and the pairs of words
// side by side, that it shares with the English one, once the names kept as
// they are (files, people) and what it quotes from a file are taken out. A
// single shared word counts only when the language's own catalogue never
// uses it ("date" is French too, "Name" German).

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <string>

#include "store/TextCatalogue.h"

namespace englishleft {

inline QStringList Words(QString text, const QStringList &kept)
{
    for (const QString &name : kept)
        if (!name.isEmpty())
            text.remove(name);
    static const QRegularExpression quoted(QStringLiteral("\"[^\"\\n]*\"|«[^»\\n]*»|„[^“\\n]*“"));
    static const QRegularExpression notALetter(QStringLiteral("[^\\p{L}]+"));
    return text.remove(quoted).toLower().split(notALetter, Qt::SkipEmptyParts);
}

inline QSet<QString> Pairs(const QStringList &words)
{
    QSet<QString> pairs;
    for (int k = 1; k < words.size(); ++k)
        pairs.insert(words[k - 1] + u' ' + words[k]);
    return pairs;
}

// Every word the catalogue's translations into language use.
inline const QSet<QString> &Vocabulary(const std::string &language)
{
    static QHash<QString, QSet<QString>> vocabularies;
    QSet<QString> &words = vocabularies[QString::fromStdString(language)];
    if (words.isEmpty())
        for (std::size_t k = 0; k < kTextCatalogueSize; ++k)
            if (kTextCatalogue[k].language == language)
                for (std::string_view form : {kTextCatalogue[k].translation, kTextCatalogue[k].plural})
                    for (const QString &word : Words(QString::fromUtf8(form.data(), qsizetype(form.size())), {}))
                        words.insert(word);
    return words;
}

}  // namespace englishleft

// What is still English, sorted; empty when nothing is.
inline QStringList EnglishLeft(const QString &english, const QString &translated, const std::string &language,
                               const QStringList &kept = {})
{
    const QStringList englishWords = englishleft::Words(english, kept);
    const QStringList translatedWords = englishleft::Words(translated, kept);
    QSet<QString> left = englishleft::Pairs(translatedWords) & englishleft::Pairs(englishWords);
    const QSet<QString> inEnglish(englishWords.begin(), englishWords.end());
    for (const QString &word : translatedWords)
        if (inEnglish.contains(word) && !englishleft::Vocabulary(language).contains(word))
            left.insert(word);
    QStringList sorted = left.values();
    sorted.sort();
    return sorted;
}
