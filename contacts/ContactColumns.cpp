/*
 * Recognises a CSV header cell as one or more kinds of contact column. ColumnNames holds the
 * table, ColumnKey reduces a written name to a comparable form, and MatchColumn puts both sides
 * through ColumnKey and compares them for equality. One key can stand under several kinds, so the
 * caller gets the matches in table order and has to decide between them.
 */
#include "contacts/ContactColumns.h"

#include <cctype>

const std::vector<ColumnName> &ColumnNames()
{
    using K = ColumnKind;
    // The order of the rows matters: matches come out in it, so "Geburtstag" reports Birthday
    // before BirthDay.
    static const std::vector<ColumnName> names = {
        {K::Name, "en", "Name|Full Name|Display Name|Formatted Name"},
        {K::Name, "fr", "Nom complet|Nom à afficher"},
        {K::Name, "es", "Nombre completo|Nombre mostrado|Nombre para mostrar"},
        {K::Name, "de", "Name|Vollständiger Name|Anzeigename"},
        {K::FirstName, "en", "First Name|Given Name"},
        {K::FirstName, "fr", "Prénom"},
        {K::FirstName, "es", "Nombre"},
        {K::FirstName, "de", "Vorname"},
        {K::MiddleName, "en", "Middle Name|Additional Name"},
        {K::MiddleName, "fr", "Deuxième prénom|Autre prénom"},
        {K::MiddleName, "es", "Segundo nombre"},
        {K::MiddleName, "de", "Weitere Vornamen|Zweiter Vorname"},
        {K::LastName, "en", "Last Name|Family Name|Surname"},
        {K::LastName, "fr", "Nom|Nom de famille"},
        {K::LastName, "es", "Apellidos|Apellido"},
        {K::LastName, "de", "Nachname|Familienname"},
        {K::Birthday, "en", "Birthday|Birth Date|Date of Birth|DOB|BDay"},
        {K::Birthday, "fr", "Anniversaire|Date de naissance"},
        {K::Birthday, "es", "Cumpleaños|Fecha de nacimiento"},
        {K::Birthday, "de", "Geburtstag|Geburtsdatum"},
        {K::BirthYear, "en", "Birth Year"},
        {K::BirthYear, "fr", "Année de naissance|Année"},
        {K::BirthYear, "es", "Año de nacimiento|Año"},
        {K::BirthYear, "de", "Geburtsjahr"},
        {K::BirthMonth, "en", "Birth Month"},
        {K::BirthMonth, "fr", "Mois de naissance|Mois"},
        {K::BirthMonth, "es", "Mes de nacimiento|Mes"},
        {K::BirthMonth, "de", "Geburtsmonat"},
        {K::BirthDay, "en", "Birth Day"},
        {K::BirthDay, "fr", "Jour de naissance|Jour"},
        {K::BirthDay, "es", "Día de nacimiento|Día"},
        {K::BirthDay, "de", "Geburtstag"},
    };
    return names;
}

std::string ColumnKey(std::string_view header)
{
    std::string key;
    for (std::size_t k = 0; k < header.size(); ++k) {
        const auto byte = static_cast<unsigned char>(header[k]);
        if (byte < 0x80) {
            // Spaces and punctuation fall away, so "Birth Day" and "Birthday" both become
            // "birthday".
            if (std::isalnum(byte))
                key += static_cast<char>(std::tolower(byte));
            continue;
        }
        // À to Þ (not ×) are C3 80 to C3 9E; their small letters 0x20 further.
        if (byte == 0xC3 && k + 1 < header.size()) {
            const auto next = static_cast<unsigned char>(header[k + 1]);
            key += header[k];
            // É (C3 89) becomes é (C3 A9); C3 97 is the multiplication sign and stays as it is.
            key += static_cast<char>(next >= 0x80 && next <= 0x9E && next != 0x97 ? next + 0x20 : next);
            // The second byte has been handled here, so it is stepped over.
            ++k;
            continue;
        }
        // Bytes of other characters are copied as they are, so such letters match in the same case
        // only.
        key += header[k];
    }
    return key;
}

std::vector<ColumnMatch> MatchColumn(std::string_view header)
{
    // No name in the table is longer; a longer header is none of them.
    constexpr std::size_t kLongestName = 64;
    std::vector<ColumnMatch> matches;
    // Counts bytes, not letters, and comes before the key is built, so a huge cell costs nothing.
    if (header.size() > kLongestName)
        return matches;
    struct Keyed {
        std::string key;
        ColumnMatch match;
    };
    // Built once, at the first call. The languages are views into the literals of ColumnNames,
    // which last as long as the program.
    static const std::vector<Keyed> keyed = [] {
        std::vector<Keyed> all;
        for (const ColumnName &row : ColumnNames())
            for (std::string_view names = row.names; !names.empty();) {
                const std::size_t bar = names.find('|');
                all.push_back({ColumnKey(names.substr(0, bar)), {row.kind, row.language}});
                names = bar == std::string_view::npos ? std::string_view() : names.substr(bar + 1);
            }
        return all;
    }();
    const std::string key = ColumnKey(header);
    // A cell of punctuation alone gives an empty key, which counts as no match.
    for (const Keyed &name : keyed)
        if (!key.empty() && name.key == key)
            matches.push_back(name.match);
    return matches;
}
