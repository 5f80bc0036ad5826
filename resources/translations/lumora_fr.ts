<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Accessibility</name>
    <message>
        <source>not checked</source>
        <translation>non coché</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>coché</translation>
    </message>
</context>
<context>
    <name>ChartControl</name>
    <message>
        <source>Biorhythm chart</source>
        <translation>Graphique des biorythmes</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Next critical day: %1.</source>
        <translation>Prochain jour critique&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The chart could not be printed</source>
        <translation>Le graphique n&apos;a pas pu être imprimé</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Today, %1.</source>
        <translation>Aujourd&apos;hui, %1.</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>critique</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ChartModule</name>
    <message>
        <source>The chart windows could not be found</source>
        <translation>Les fenêtres des graphiques sont introuvables</translation>
    </message>
    <message>
        <source>The chart windows could not be loaded: %1</source>
        <translation>Les fenêtres des graphiques n&apos;ont pas pu être chargées : %1</translation>
    </message>
</context>
<context>
    <name>CommandWords</name>
    <message>
        <source>%1 goes before the command word</source>
        <translation>%1 se place avant le mot de commande</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>give the %1</source>
        <translation>donnez le %1</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Commands (after the options; none opens a window; only import writes the birthday file):</source>
        <translation>Commandes (après les options&#xa0;; aucune n&apos;ouvre de fenêtre&#xa0;; seule import écrit le fichier des anniversaires)&#xa0;:</translation>
    </message>
    <message>
        <source>DATE is yyyy-mm-dd (default today); D is 1 to %1 days (default %2).</source>
        <translation>DATE s&apos;écrit aaaa-mm-jj (aujourd&apos;hui par défaut)&#xa0;; D va de 1 à %1 jours (%2 par défaut).</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are %2 (see lumora --help)</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»&#xa0;; les commandes sont %2 (voir lumora --help)</translation>
    </message>
    <message>
        <source>the output could not be written.</source>
        <translation>la sortie n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date (yyyy-mm-dd)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date valide (aaaa-mm-jj)</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>give --slot or --name, not both</source>
        <translation>donnez --slot ou --name, pas les deux</translation>
    </message>
    <message>
        <source>no birthday has the name &quot;%1&quot;</source>
        <translation>aucun anniversaire ne porte le nom «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 birthdays have the name &quot;%2&quot; (slots %3); choose one with --slot</source>
        <translation>%1 anniversaires portent le nom «&#xa0;%2&#xa0;» (emplacements %3)&#xa0;; choisissez-en un avec --slot</translation>
    </message>
    <message>
        <source>give --slot N or --name NAME</source>
        <translation>donnez --slot N ou --name NAME</translation>
    </message>
    <message>
        <source>--slot needs a whole number, not &apos;%1&apos;</source>
        <translation>--slot demande un nombre entier, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no birthday has slot %1</source>
        <translation>aucun anniversaire n&apos;occupe l&apos;emplacement %1</translation>
    </message>
    <message>
        <source>--days needs a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--days demande un nombre entier de 1 à %1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>the range goes past 9999-12-31</source>
        <translation>la période dépasse le 9999-12-31</translation>
    </message>
    <message>
        <source>give --slot twice, once for each of the two people</source>
        <translation>donnez --slot deux fois, une pour chacune des deux personnes</translation>
    </message>
    <message>
        <source>columns read: %1</source>
        <translation>colonnes lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>no people found</source>
        <translation>aucune personne trouvée</translation>
    </message>
    <message>
        <source>(%1 added before)</source>
        <translation>(%1 ajoutés avant)</translation>
    </message>
    <message>
        <source>added</source>
        <translation>ajouté</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>écarté&#xa0;: %1</translation>
    </message>
    <message>
        <source>one line per birthday, in the list&apos;s order</source>
        <translation>une ligne par anniversaire, dans l&apos;ordre de la liste</translation>
    </message>
    <message>
        <source>CSV: the critical days of one person or everyone</source>
        <translation>CSV&#xa0;: les jours critiques d&apos;une personne ou de tous</translation>
    </message>
    <message>
        <source>iCalendar file (- for standard output): everyone&apos;s critical days and birthdays</source>
        <translation>fichier iCalendar (- pour la sortie standard)&#xa0;: les jours critiques et anniversaires de tous</translation>
    </message>
    <message>
        <source>calendar file to write (FILE)</source>
        <translation>fichier de calendrier à écrire (FILE)</translation>
    </message>
    <message>
        <source>CSV: everyone&apos;s birthdays to come, by date then slot (D default 30)</source>
        <translation>CSV&#xa0;: les anniversaires à venir de tous, par date puis emplacement (D 30 par défaut)</translation>
    </message>
    <message>
        <source>CSV: how far two people&apos;s rhythms agree, per rhythm and mean</source>
        <translation>CSV&#xa0;: l&apos;accord des rythmes de deux personnes, par rythme et en moyenne</translation>
    </message>
    <message>
        <source>people from a vCard or CSV file: one line each, added or skipped and why; appended unless --dry-run</source>
        <translation>les personnes d&apos;un fichier vCard ou CSV&#xa0;: une ligne chacune, ajoutée ou écartée et pourquoi&#xa0;; ajoutées sauf avec --dry-run</translation>
    </message>
    <message>
        <source>address book file to read (FILE)</source>
        <translation>fichier du carnet d&apos;adresses à lire (FILE)</translation>
    </message>
    <message>
        <source>PDF (- for standard output): a year planner, a month a page, of everyone or the slots given</source>
        <translation>PDF (- pour la sortie standard)&#xa0;: un planning annuel, un mois par page, de tous ou des emplacements donnés</translation>
    </message>
    <message>
        <source>PDF file to write (FILE)</source>
        <translation>fichier PDF à écrire (FILE)</translation>
    </message>
    <message>
        <source>give the year with --year YYYY</source>
        <translation>donnez l&apos;année avec --year YYYY</translation>
    </message>
    <message>
        <source>the year &quot;%1&quot; is not one from 1 to 9999</source>
        <translation>l&apos;année «&#xa0;%1&#xa0;» n&apos;est pas comprise entre 1 et 9999</translation>
    </message>
    <message>
        <source>Usage: lumora [--data-dir DIR] %1</source>
        <translation>Utilisation : lumora [--data-dir DOSSIER] %1</translation>
    </message>
    <message>
        <source>lumora WORD --help shows one word&apos;s usage.</source>
        <translation>lumora MOT --help montre l&apos;utilisation d&apos;un mot.</translation>
    </message>
    <message>
        <source>warning: an old birthday file could not be imported and was left in place: %1</source>
        <translation>avertissement : un ancien fichier d&apos;anniversaire n&apos;a pas pu être importé et a été laissé en place : %1</translation>
    </message>
    <message>
        <source>an old birthday file was imported with a repair: %1</source>
        <translation>un ancien fichier d&apos;anniversaire a été importé avec une réparation : %1</translation>
    </message>
    <message>
        <source>old birthday files imported into the new %1: %2</source>
        <translation>anciens fichiers d&apos;anniversaire importés dans le nouveau %1 : %2</translation>
    </message>
    <message>
        <source>CSV: the three rhythms&apos; values, day by day (--extra: and the extra cycles&apos;)</source>
        <translation>CSV&#xa0;: les valeurs des trois rythmes, jour par jour (--extra&#xa0;: et celles des cycles supplémentaires)</translation>
    </message>
    <message>
        <source>this command needs the window program, which was not loaded</source>
        <translation>cette commande a besoin du programme à fenêtres, qui n&apos;a pas été chargé</translation>
    </message>
    <message>
        <source>the birth date of slot %1 is not a date</source>
        <translation>la date de naissance de l&apos;emplacement %1 n&apos;est pas une date</translation>
    </message>
</context>
<context>
    <name>CoreMessages</name>
    <message>
        <source>Birthdays processed:</source>
        <translation>Anniversaires traités&#xa0;:</translation>
    </message>
    <message>
        <source>Birthdays purged:</source>
        <translation>Anniversaires purgés&#xa0;:</translation>
    </message>
    <message>
        <source>Birthdays backed up:</source>
        <translation>Anniversaires sauvegardés&#xa0;:</translation>
    </message>
    <message>
        <source>Birthdays restored:</source>
        <translation>Anniversaires restaurés&#xa0;:</translation>
    </message>
    <message>
        <source>The birthday file is full: it already holds %1 records</source>
        <translation>Le fichier des anniversaires est plein&#xa0;: il contient déjà %1 enregistrements</translation>
    </message>
    <message>
        <source>%1 is busy: another program is changing it; nothing was written</source>
        <translation>%1 est occupé&#xa0;: un autre programme le modifie&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation>Lecteur non valide</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique non valide</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;entrée-sortie %1</translation>
    </message>
    <message>
        <source>The birthday file is damaged: %1 among its %2. The readable birthdays are listed; the details say what is wrong where.</source>
        <translation>Le fichier des anniversaires est endommagé&#xa0;: %1 parmi ses %2. Les anniversaires lisibles sont affichés&#xa0;; les détails indiquent ce qui ne va pas et où.</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>physique</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>émotionnel</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intellectuel</translation>
    </message>
    <message>
        <source>%1 turns %2 today</source>
        <translation>%1 a %2 ans aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1 turns %2 on %3</source>
        <translation>%1 aura %2 ans le %3</translation>
    </message>
    <message>
        <source>%1 has a triple critical day today (%2)</source>
        <translation>%1 a un jour critique triple aujourd&apos;hui (%2)</translation>
    </message>
    <message>
        <source>%1 has a double critical day today (%2)</source>
        <translation>%1 a un jour critique double aujourd&apos;hui (%2)</translation>
    </message>
    <message>
        <source>%1 has a critical day today (%2)</source>
        <translation>%1 a un jour critique aujourd&apos;hui (%2)</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 est %2</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>a named pipe, not a file</source>
        <translation>un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>une socket, pas un fichier</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>un lien qui ne mène nulle part</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: the new %2 is in place, but may not be safe on disk yet</source>
        <translation>%1&#xa0;: le nouveau %2 est en place, mais n&apos;est peut-être pas encore en sûreté sur le disque</translation>
    </message>
    <message>
        <source>The birthday file holds more than %1 records, more than a backup can number; nothing was backed up</source>
        <translation>Le fichier des anniversaires contient plus de %1 enregistrements, plus qu&apos;une sauvegarde ne peut en numéroter&#xa0;; rien n&apos;a été sauvegardé</translation>
    </message>
    <message>
        <source>%1 holds more than %2 records, more than the birthday file can hold; nothing was restored</source>
        <translation>%1 contient plus de %2 enregistrements, plus que le fichier des anniversaires ne peut en contenir&#xa0;; rien n&apos;a été restauré</translation>
    </message>
    <message>
        <source>%1 (slot %2)</source>
        <translation>%1 (emplacement %2)</translation>
    </message>
    <message>
        <source>a person without a name</source>
        <translation>quelqu&apos;un sans nom</translation>
    </message>
    <message>
        <source>; the record of %1 may now be part old, part new: check it</source>
        <translation>&#xa0;; l&apos;enregistrement de %1 est peut-être maintenant en partie ancien, en partie nouveau&#xa0;: vérifiez-le</translation>
    </message>
    <message>
        <source>; the new record of %1 may be left incomplete at the end of the file</source>
        <translation>&#xa0;; le nouvel enregistrement de %1 est peut-être resté incomplet à la fin du fichier</translation>
    </message>
    <message>
        <source>%1, record %2: name length %3 read as 40</source>
        <translation>%1, enregistrement %2&#xa0;: longueur de nom %3 lue comme 40</translation>
    </message>
    <message>
        <source>%1, record %2: the birth date is not a date of the years 1 to 9999</source>
        <translation>%1, enregistrement %2&#xa0;: la date de naissance n&apos;est pas une date des années 1 à 9999</translation>
    </message>
    <message>
        <source>%1, record %2: slot number %3 read as %4</source>
        <translation>%1, enregistrement %2&#xa0;: numéro d&apos;emplacement %3 lu comme %4</translation>
    </message>
    <message>
        <source>%1, record %2: slot number %3 read as deleted</source>
        <translation>%1, enregistrement %2&#xa0;: numéro d&apos;emplacement %3 lu comme supprimé</translation>
    </message>
    <message>
        <source>%1, record %2: language %3 is none of English (0), French (1), Spanish (2)</source>
        <translation>%1, enregistrement %2&#xa0;: la langue %3 n&apos;est ni l&apos;anglais (0), ni le français (1), ni l&apos;espagnol (2)</translation>
    </message>
    <message>
        <source>%1, record %2: span choice %3 with a length other than its %4 days</source>
        <translation>%1, enregistrement %2&#xa0;: choix de durée %3 avec une longueur autre que ses %4 jours</translation>
    </message>
    <message>
        <source>%1, record %2: span choice %3 is none of one, three, six months (0, 1, 2)</source>
        <translation>%1, enregistrement %2&#xa0;: le choix de durée %3 n&apos;est ni un, ni trois, ni six mois (0, 1, 2)</translation>
    </message>
    <message>
        <source>%1: the last %2 bytes are not a whole record (size %3 is not a multiple of 57)</source>
        <translation>%1&#xa0;: les %2 derniers octets ne forment pas un enregistrement entier (la taille %3 n&apos;est pas un multiple de 57)</translation>
    </message>
    <message>
        <source>%1: more than %2 records; those from record %3 on cannot be shown or changed</source>
        <translation>%1&#xa0;: plus de %2 enregistrements&#xa0;; ceux à partir de l&apos;enregistrement %3 ne peuvent être ni affichés ni modifiés</translation>
    </message>
    <message numerus="yes">
        <source>%n old birthday file could not be imported and was left in place</source>
        <translation>
            <numerusform>%n ancien fichier d&apos;anniversaires n&apos;a pas pu être importé et a été laissé en place</numerusform>
            <numerusform>%n anciens fichiers d&apos;anniversaires n&apos;ont pas pu être importés et ont été laissés en place</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n old birthday files could not be imported and were left in place</source>
        <translation>
            <numerusform>%n ancien fichier d&apos;anniversaires n&apos;a pas pu être importé et a été laissé en place</numerusform>
            <numerusform>%n anciens fichiers d&apos;anniversaires n&apos;ont pas pu être importés et ont été laissés en place</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n old birthday file was imported with a repair</source>
        <translation>
            <numerusform>%n ancien fichier d&apos;anniversaires a été importé avec une réparation</numerusform>
            <numerusform>%n anciens fichiers d&apos;anniversaires ont été importés avec une réparation</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n old birthday files were imported with a repair</source>
        <translation>
            <numerusform>%n ancien fichier d&apos;anniversaires a été importé avec une réparation</numerusform>
            <numerusform>%n anciens fichiers d&apos;anniversaires ont été importés avec une réparation</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n birth date that is no date</source>
        <translation>
            <numerusform>%n date de naissance qui n&apos;est pas une date</numerusform>
            <numerusform>%n dates de naissance qui ne sont pas des dates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n birth dates that are no dates</source>
        <translation>
            <numerusform>%n date de naissance qui n&apos;est pas une date</numerusform>
            <numerusform>%n dates de naissance qui ne sont pas des dates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name length over 40</source>
        <translation>
            <numerusform>%n longueur de nom supérieure à 40</numerusform>
            <numerusform>%n longueurs de nom supérieures à 40</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name lengths over 40</source>
        <translation>
            <numerusform>%n longueur de nom supérieure à 40</numerusform>
            <numerusform>%n longueurs de nom supérieures à 40</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record whose slot number is not its place</source>
        <translation>
            <numerusform>%n enregistrement dont le numéro d&apos;emplacement n&apos;est pas sa place</numerusform>
            <numerusform>%n enregistrements dont les numéros d&apos;emplacement ne sont pas leurs places</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records whose slot numbers are not their places</source>
        <translation>
            <numerusform>%n enregistrement dont le numéro d&apos;emplacement n&apos;est pas sa place</numerusform>
            <numerusform>%n enregistrements dont les numéros d&apos;emplacement ne sont pas leurs places</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot number below -1</source>
        <translation>
            <numerusform>%n numéro d&apos;emplacement inférieur à -1</numerusform>
            <numerusform>%n numéros d&apos;emplacement inférieurs à -1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot numbers below -1</source>
        <translation>
            <numerusform>%n numéro d&apos;emplacement inférieur à -1</numerusform>
            <numerusform>%n numéros d&apos;emplacement inférieurs à -1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown language</source>
        <translation>
            <numerusform>%n langue inconnue</numerusform>
            <numerusform>%n langues inconnues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown languages</source>
        <translation>
            <numerusform>%n langue inconnue</numerusform>
            <numerusform>%n langues inconnues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown chart span</source>
        <translation>
            <numerusform>%n durée de graphique inconnue</numerusform>
            <numerusform>%n durées de graphique inconnues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown chart spans</source>
        <translation>
            <numerusform>%n durée de graphique inconnue</numerusform>
            <numerusform>%n durées de graphique inconnues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n torn last record</source>
        <translation>
            <numerusform>%n dernier enregistrement tronqué</numerusform>
            <numerusform>%n derniers enregistrements tronqués</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n torn last records</source>
        <translation>
            <numerusform>%n dernier enregistrement tronqué</numerusform>
            <numerusform>%n derniers enregistrements tronqués</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n run of records past the last slot</source>
        <translation>
            <numerusform>%n suite d&apos;enregistrements au-delà du dernier emplacement</numerusform>
            <numerusform>%n suites d&apos;enregistrements au-delà du dernier emplacement</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n runs of records past the last slot</source>
        <translation>
            <numerusform>%n suite d&apos;enregistrements au-delà du dernier emplacement</numerusform>
            <numerusform>%n suites d&apos;enregistrements au-delà du dernier emplacement</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record</source>
        <translation>
            <numerusform>%n enregistrement</numerusform>
            <numerusform>%n enregistrements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n enregistrement</numerusform>
            <numerusform>%n enregistrements</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the birthday file is full</source>
        <translation>%1&#xa0;: le fichier des anniversaires est plein</translation>
    </message>
    <message>
        <source>%1: name length %2 read as 40</source>
        <translation>%1&#xa0;: longueur de nom %2 lue comme 40</translation>
    </message>
    <message>
        <source>The calendar cannot hold a day after 9999-12-31</source>
        <translation>Le calendrier ne peut contenir aucun jour après le 9999-12-31</translation>
    </message>
    <message>
        <source>the file is larger than %1 KB</source>
        <translation>le fichier dépasse %1 Ko</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>a birthday that is not a date</source>
        <translation>un anniversaire qui n&apos;est pas une date</translation>
    </message>
    <message>
        <source>the birthday &quot;%1&quot; is not a date (the column does not show which is the day and which the month)</source>
        <translation>l&apos;anniversaire «&#xa0;%1&#xa0;» n&apos;est pas une date (la colonne ne montre pas lequel est le jour et lequel le mois)</translation>
    </message>
    <message>
        <source>the birthday &quot;%1&quot; is not a date</source>
        <translation>l&apos;anniversaire «&#xa0;%1&#xa0;» n&apos;est pas une date</translation>
    </message>
    <message>
        <source>no name column and no birthday column</source>
        <translation>aucune colonne de nom ni d&apos;anniversaire</translation>
    </message>
    <message>
        <source>no name column</source>
        <translation>aucune colonne de nom</translation>
    </message>
    <message>
        <source>no birthday column</source>
        <translation>aucune colonne d&apos;anniversaire</translation>
    </message>
    <message>
        <source>the header names %1; none of its columns is known</source>
        <translation>l&apos;en-tête ne nomme %1&#xa0;; aucune de ses colonnes n&apos;est connue</translation>
    </message>
    <message>
        <source>the header names %1; known: %2</source>
        <translation>l&apos;en-tête ne nomme %1&#xa0;; connues&#xa0;: %2</translation>
    </message>
    <message>
        <source>a quoted field not closed</source>
        <translation>un champ entre guillemets non fermé</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un champ entre guillemets n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>a header without the columns</source>
        <translation>un en-tête sans les colonnes</translation>
    </message>
    <message>
        <source>too many people</source>
        <translation>trop de personnes</translation>
    </message>
    <message>
        <source>more than %1 people; the rows from here on are not read</source>
        <translation>plus de %1 personnes&#xa0;; les lignes à partir d&apos;ici ne sont pas lues</translation>
    </message>
    <message>
        <source>(not readable text)</source>
        <translation>(texte illisible)</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>first name</source>
        <translation>prénom</translation>
    </message>
    <message>
        <source>middle name</source>
        <translation>deuxième prénom</translation>
    </message>
    <message>
        <source>last name</source>
        <translation>nom de famille</translation>
    </message>
    <message>
        <source>birthday</source>
        <translation>anniversaire</translation>
    </message>
    <message>
        <source>birth year</source>
        <translation>année de naissance</translation>
    </message>
    <message>
        <source>birth month</source>
        <translation>mois de naissance</translation>
    </message>
    <message>
        <source>birth day</source>
        <translation>jour de naissance</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>line %1 and %n more up to line %2: %3</source>
        <translation>
            <numerusform>ligne %1 et %n autre jusqu&apos;à la ligne %2&#xa0;: %3</numerusform>
            <numerusform>ligne %1 et %n autres jusqu&apos;à la ligne %2&#xa0;: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: larger than 256 MiB, too large for an address book export</source>
        <translation>%1&#xa0;: plus de 256 Mio, trop grand pour un export de carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>outside any card (BEGIN:VCARD ... END:VCARD)</source>
        <translation>hors de toute fiche (BEGIN:VCARD ... END:VCARD)</translation>
    </message>
    <message>
        <source>not a property (no &apos;:&apos;)</source>
        <translation>pas une propriété (pas de «&#xa0;:&#xa0;»)</translation>
    </message>
    <message>
        <source>the card that starts here has no END:VCARD</source>
        <translation>la fiche qui commence ici n&apos;a pas de END:VCARD</translation>
    </message>
    <message>
        <source>text not in the character set its property names</source>
        <translation>texte qui n&apos;est pas dans le jeu de caractères que nomme sa propriété</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>more than %1 people; the cards from here on are not read</source>
        <translation>plus de %1 personnes&#xa0;; les fiches à partir d&apos;ici ne sont pas lues</translation>
    </message>
    <message>
        <source>the text is not in the character set %1; read as Windows-1252</source>
        <translation>le texte n&apos;est pas dans le jeu de caractères %1&#xa0;; lu comme Windows-1252</translation>
    </message>
    <message>
        <source>the text is not UTF-8; read as Windows-1252</source>
        <translation>le texte n&apos;est pas en UTF-8&#xa0;; lu comme Windows-1252</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <translation>«&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>the window program could not be loaded (%1 is missing)</source>
        <translation>le programme à fenêtres n&apos;a pas pu être chargé (%1 est absent)</translation>
    </message>
    <message>
        <source>the window program could not be loaded: %1</source>
        <translation>le programme à fenêtres n&apos;a pas pu être chargé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CriticalDaysModel</name>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Triple</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Rhythms</source>
        <translation>Rythmes</translation>
    </message>
    <message>
        <source>Double/Triple</source>
        <translation>Double/triple</translation>
    </message>
</context>
<context>
    <name>DateEdit</name>
    <message>
        <source>Date as %1 (for example %2), or as yyyy-mm-dd</source>
        <translation>Date au format %1 (par exemple %2), ou aaaa-mm-jj</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the day (Alt+Down)</source>
        <translation>Ouvre un calendrier pour choisir le jour (Alt+Bas)</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Jours du mois</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
</context>
<context>
    <name>DateFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date valide</translation>
    </message>
    <message>
        <source>d</source>
        <comment>day letter of dd/mm/yyyy</comment>
        <translation>j</translation>
    </message>
    <message>
        <source>m</source>
        <comment>month letter of dd/mm/yyyy</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>yyyy</source>
        <comment>year of dd/mm/yyyy</comment>
        <translation>aaaa</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Topic %1</source>
        <translation>Rubrique %1</translation>
    </message>
    <message>
        <source>Lumora Help</source>
        <translation>Aide de Lumora</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Words to look for</source>
        <translation>Mots à rechercher</translation>
    </message>
    <message>
        <source>&amp;Search for:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Rubriques</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Rubrique d&apos;aide</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>Ce n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>It holds no help topics.</source>
        <translation>Il ne contient aucune rubrique d&apos;aide.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>This help file has no topic number %1.</source>
        <translation>Ce fichier d&apos;aide n&apos;a pas de rubrique numéro %1.</translation>
    </message>
    <message>
        <source>No topic holds these words.</source>
        <translation>Aucune rubrique ne contient ces mots.</translation>
    </message>
    <message>
        <source>1 topic found:</source>
        <translation>1 rubrique trouvée&#xa0;:</translation>
    </message>
    <message>
        <source>%1 topics found:</source>
        <translation>%1 rubriques trouvées&#xa0;:</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB.</source>
        <translation>Il dépasse %1 Mio.</translation>
    </message>
</context>
<context>
    <name>ImportVerdict</name>
    <message>
        <source>no birthday</source>
        <translation>pas d&apos;anniversaire</translation>
    </message>
    <message>
        <source>the birthday is not a date</source>
        <translation>l&apos;anniversaire n&apos;est pas une date</translation>
    </message>
    <message>
        <source>no year of birth</source>
        <translation>pas d&apos;année de naissance</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>pas de nom</translation>
    </message>
    <message>
        <source>the name has a character the birthday file cannot hold</source>
        <translation>le nom contient un caractère que le fichier des anniversaires ne peut pas contenir</translation>
    </message>
    <message>
        <source>the name is longer than 40 characters</source>
        <translation>le nom dépasse 40 caractères</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>déjà dans la liste</translation>
    </message>
    <message>
        <source>twice in the file</source>
        <translation>deux fois dans le fichier</translation>
    </message>
    <message>
        <source>the birthday&apos;s day and month cannot be told apart</source>
        <translation>le jour et le mois de l’anniversaire ne se distinguent pas</translation>
    </message>
    <message>
        <source>a control character in the name</source>
        <translation>un caractère de contrôle dans le nom</translation>
    </message>
    <message>
        <source>the name&apos;s code page is not declared</source>
        <translation>la page de code du nom n’est pas déclarée</translation>
    </message>
</context>
<context>
    <name>LumoraApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>Opens the %1 menu (%2)</source>
        <translation>Ouvre le menu %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>PlannerPages</name>
    <message>
        <source>The year must be from 1 to 9999</source>
        <translation>L&apos;année doit être comprise entre 1 et 9999</translation>
    </message>
    <message>
        <source>Year Planner %1</source>
        <translation>Planning annuel %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>E</source>
        <translation>É</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Year Planner: everyone</source>
        <translation>Planning annuel : tout le monde</translation>
    </message>
    <message>
        <source>Year Planner: chosen people</source>
        <translation>Planning annuel : personnes choisies</translation>
    </message>
    <message>
        <source>Birthday (age turned)</source>
        <translation>Anniversaire (âge atteint)</translation>
    </message>
    <message>
        <source>Critical day</source>
        <translation>Jour critique</translation>
    </message>
    <message>
        <source>Double critical day</source>
        <translation>Jour critique double</translation>
    </message>
    <message>
        <source>Triple critical day</source>
        <translation>Jour critique triple</translation>
    </message>
    <message>
        <source>P physical, E emotional, I intellectual</source>
        <translation>P physique, É émotionnel, I intellectuel</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 de plus</translation>
    </message>
    <message>
        <source>The year planner could not be printed</source>
        <translation>Le planning annuel n&apos;a pas pu être imprimé</translation>
    </message>
</context>
<context>
    <name>ProgramLook</name>
    <message>
        <source>The look cannot be kept in %1: %2</source>
        <translation>L&apos;apparence ne peut pas être enregistrée dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Setup Printer</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Chart &amp;type</source>
        <translation>&amp;Type de graphique</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>&amp;Lignes</translation>
    </message>
    <message>
        <source>&amp;Smooth curves</source>
        <translation>&amp;Courbes lissées</translation>
    </message>
    <message>
        <source>&amp;Points only</source>
        <translation>&amp;Points seuls</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>&amp;Aires</translation>
    </message>
    <message>
        <source>&amp;Bars</source>
        <translation>&amp;Barres</translation>
    </message>
    <message>
        <source>Line &amp;width</source>
        <translation>&amp;Épaisseur des lignes</translation>
    </message>
    <message>
        <source>Point &amp;markers</source>
        <translation>&amp;Marqueurs des points</translation>
    </message>
    <message>
        <source>Series &amp;colours...</source>
        <translation>&amp;Couleurs des séries...</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <source>&amp;Horizontal</source>
        <translation>&amp;Horizontale</translation>
    </message>
    <message>
        <source>&amp;Both</source>
        <translation>Les &amp;deux</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Légende</translation>
    </message>
    <message>
        <source>&amp;Hidden</source>
        <translation>&amp;Masquée</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>En &amp;haut</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>En &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>À &amp;gauche</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>À &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Background colour...</source>
        <translation>Couleur de &amp;fond...</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Plot &amp;area colour...</source>
        <translation>Couleur de la &amp;zone de tracé...</translation>
    </message>
    <message>
        <source>Plot Area Colour</source>
        <translation>Couleur de la zone de tracé</translation>
    </message>
    <message>
        <source>T&amp;itle font...</source>
        <translation>Police du t&amp;itre...</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Police du titre</translation>
    </message>
    <message>
        <source>A&amp;xis font...</source>
        <translation>Police des a&amp;xes...</translation>
    </message>
    <message>
        <source>Axis Font</source>
        <translation>Police des axes</translation>
    </message>
    <message>
        <source>&amp;Standard look</source>
        <translation>Aspect &amp;standard</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>Sa&amp;ve as image...</source>
        <translation>Enregist&amp;rer comme image...</translation>
    </message>
    <message>
        <source>Save Chart as Image</source>
        <translation>Enregistrer le graphique comme image</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Export values...</source>
        <translation>Exporter les &amp;valeurs...</translation>
    </message>
    <message>
        <source>Export Chart Values</source>
        <translation>Exporter les valeurs du graphique</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Adaptée au daltonisme</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print to PDF file</source>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
    <message>
        <source>Line width &amp;%1</source>
        <translation>Épaisseur de trait &amp;%1</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitif</translation>
    </message>
    <message>
        <source>Aesthetic</source>
        <translation>Esthétique</translation>
    </message>
    <message>
        <source>Awareness</source>
        <translation>Conscience</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Spirituel</translation>
    </message>
    <message>
        <source>Extra c&amp;ycles</source>
        <translation>C&amp;ycles supplémentaires</translation>
    </message>
    <message>
        <source>%1 (%2 days)</source>
        <translation>%1 (%2 jours)</translation>
    </message>
</context>
<context>
    <name>ReminderService</name>
    <message>
        <source>Lumora reminders</source>
        <translation>Rappels de Lumora</translation>
    </message>
    <message>
        <source>&amp;Open Cyclarions</source>
        <translation>&amp;Ouvrir Cyclarions</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Rappels...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Lumora - %1</source>
        <translation>Lumora - %1</translation>
    </message>
    <message>
        <source>Critical day</source>
        <translation>Jour critique</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>the autostart entry cannot be removed</source>
        <translation>l&apos;entrée de démarrage automatique ne peut pas être supprimée</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2). It is kept as it is and reminders are off; OK in the Reminders window replaces it.</source>
        <translation>%1 est inutilisable (%2). Il est conservé tel quel et les rappels sont désactivés ; OK dans la fenêtre Rappels le remplace.</translation>
    </message>
    <message>
        <source>The reminders shown now cannot be recorded in %1 (%2): they may come again at the next start.</source>
        <translation>Les rappels affichés ne peuvent pas être enregistrés dans %1 (%2) : ils pourront revenir au prochain démarrage.</translation>
    </message>
    <message numerus="yes">
        <source>%n more reminders: Upcoming Birthdays and Critical Days list them all.</source>
        <translation>
            <numerusform>%n autre rappel : Anniversaires à venir et Jours critiques les donnent tous.</numerusform>
            <numerusform>%n autres rappels : Anniversaires à venir et Jours critiques les donnent tous.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowTable</name>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Période&#xa0;:</translation>
    </message>
    <message>
        <source>Next %1 days</source>
        <translation>%1 prochains jours</translation>
    </message>
</context>
<context>
    <name>SeriesLookDialog</name>
    <message>
        <source>Series Colours</source>
        <translation>Couleurs des séries</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Series %1</source>
        <translation>Série %1</translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation>Couleur de %1</translation>
    </message>
    <message>
        <source>Line of %1</source>
        <translation>Ligne de %1</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Pointillés</translation>
    </message>
    <message>
        <source>Dash and dot</source>
        <translation>Tiret-point</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Lumora: birthdays, biorhythms and sun signs.</source>
        <translation>Lumora&#xa0;: anniversaires, biorythmes et signes du zodiaque.</translation>
    </message>
    <message>
        <source>A command word for scripts (see above); without one the window opens.</source>
        <translation>Un mot de commande pour les scripts (voir ci-dessus)&#xa0;; sans lui, la fenêtre s&apos;ouvre.</translation>
    </message>
    <message>
        <source>Keep birthday.dat, Birthday.bak and the chart file in &lt;dir&gt;.</source>
        <translation>Garder birthday.dat, Birthday.bak et le fichier du graphique dans &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Keep the settings file lumora.ini in &lt;dir&gt;.</source>
        <translation>Garder le fichier de réglages lumora.ini dans &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Open the help window at its contents as the program starts.</source>
        <translation>Ouvrir la fenêtre d&apos;aide à son sommaire au démarrage du programme.</translation>
    </message>
    <message>
        <source>Start in the tray with the reminders, without opening the window.</source>
        <translation>Démarrer dans la zone de notification avec les rappels, sans ouvrir la fenêtre.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close About Box</source>
        <translation>Fermer la boîte À propos</translation>
    </message>
    <message>
        <source>Close About Box|</source>
        <translation>Fermer la boîte À propos|</translation>
    </message>
    <message>
        <source>Version 1.04.00 for Win 3.x</source>
        <translation>Version 1.04.00 pour Win 3.x</translation>
    </message>
    <message>
        <source>Resources:</source>
        <translation>Ressources&#xa0;:</translation>
    </message>
    <message>
        <source>Free GDI:</source>
        <translation>GDI libre&#xa0;:</translation>
    </message>
    <message>
        <source>Free System:</source>
        <translation>Système libre&#xa0;:</translation>
    </message>
    <message>
        <source>Free User:</source>
        <translation>Utilisateur libre&#xa0;:</translation>
    </message>
    <message>
        <source>© 2026 The Lumora developers</source>
        <translation>© 2026 Les développeurs de Lumora</translation>
    </message>
</context>
<context>
    <name>TfrmAgeDay</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Opens the astrological meanings of the sign</source>
        <translation>Ouvre les significations astrologiques du signe</translation>
    </message>
    <message>
        <source>  OK</source>
        <translation>  OK</translation>
    </message>
    <message>
        <source>Age in Days - %1</source>
        <translation>Âge en jours - %1</translation>
    </message>
    <message>
        <source>Day of Birth  - %1</source>
        <translation>Jour de naissance  - %1</translation>
    </message>
    <message>
        <source>%1, %2 %3. %4 %5. %6.</source>
        <translation>%1, %2 %3. %4 %5. %6.</translation>
    </message>
</context>
<context>
    <name>TfrmAstMeanings</name>
    <message>
        <source>Astrological Meanings</source>
        <translation>Significations astrologiques</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close Astrological Meanings</source>
        <translation>Fermer les significations astrologiques</translation>
    </message>
    <message>
        <source>Close Astrological Meanings|</source>
        <translation>Fermer les significations astrologiques|</translation>
    </message>
</context>
<context>
    <name>TfrmBioChart</name>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Physical Interpretation|</source>
        <translation>Interprétation physique|</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>Intellectual Interpretation|</source>
        <translation>Interprétation intellectuelle|</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Emotional Interpretation|</source>
        <translation>Interprétation émotionnelle|</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Cyclarion Chart|</source>
        <translation>Imprimer le graphique Cyclarion|</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close Cyclarion Chart|</source>
        <translation>Fermer le graphique Cyclarion|</translation>
    </message>
    <message>
        <source>Cyclarions - %1</source>
        <translation>Cyclarions - %1</translation>
    </message>
    <message>
        <source>Cyclarion Chart for %1 born on %2</source>
        <translation>Graphique Cyclarion de %1, né(e) le %2</translation>
    </message>
</context>
<context>
    <name>TfrmBioInterpretations</name>
    <message>
        <source>Interpretations</source>
        <translation>Interprétations</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close Cyclarion Interpretations</source>
        <translation>Fermer les interprétations Cyclarion</translation>
    </message>
</context>
<context>
    <name>TfrmBioName</name>
    <message>
        <source>The name &apos;%1&apos; cannot be stored: the birthday file cannot hold &apos;%2&apos;</source>
        <translation>Le nom «&#xa0;%1&#xa0;» ne peut pas être enregistré&#xa0;: le fichier des anniversaires ne peut pas contenir «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>New/Edit Cyclarions</source>
        <translation>Nouveau/modifier Cyclarions</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Bio Length</source>
        <translation>Durée bio</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>3 month</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>6 month</source>
        <translation>6 mois</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Bio</source>
        <translation>Bio</translation>
    </message>
    <message>
        <source>Display your cyclarions</source>
        <translation>Afficher vos cyclarions</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Show your day of birth</source>
        <translation>Afficher votre jour de naissance</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Show your age in days</source>
        <translation>Afficher votre âge en jours</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete current birthday</source>
        <translation>Supprimer l&apos;anniversaire affiché</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel birthday</source>
        <translation>Annuler l&apos;anniversaire</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save current birthday</source>
        <translation>Enregistrer l&apos;anniversaire affiché</translation>
    </message>
    <message>
        <source>New - %1</source>
        <translation>Nouveau - %1</translation>
    </message>
    <message>
        <source>Edit - %1</source>
        <translation>Modifier - %1</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete %1&apos;s birthday?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;anniversaire de %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TfrmCompatibility</name>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>Physical rhythm of both over the next month</source>
        <translation>Rythme physique des deux pour le mois à venir</translation>
    </message>
    <message>
        <source>Emotional rhythm of both over the next month</source>
        <translation>Rythme émotionnel des deux pour le mois à venir</translation>
    </message>
    <message>
        <source>Intellectual rhythm of both over the next month</source>
        <translation>Rythme intellectuel des deux pour le mois à venir</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilité</translation>
    </message>
    <message>
        <source>&amp;First person:</source>
        <translation>&amp;Première personne&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Second person:</source>
        <translation>&amp;Deuxième personne&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Chart of the rhythm:</source>
        <translation>&amp;Graphique du rythme&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add two people to the list to compare them.</source>
        <translation>Ajoutez deux personnes à la liste pour les comparer.</translation>
    </message>
    <message>
        <source>Physical: %1 %</source>
        <translation>Physique&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Emotional: %1 %</source>
        <translation>Émotionnel&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Intellectual: %1 %</source>
        <translation>Intellectuel&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Mean: %1 %</source>
        <translation>Moyenne&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>critique</translation>
    </message>
    <message>
        <source>high</source>
        <translation>haut</translation>
    </message>
</context>
<context>
    <name>TfrmCriticalDays</name>
    <message>
        <source>Critical Days</source>
        <translation>Jours critiques</translation>
    </message>
    <message>
        <source>&amp;Name contains:</source>
        <translation>Le &amp;nom contient&#xa0;:</translation>
    </message>
    <message>
        <source>Critical days</source>
        <translation>Jours critiques</translation>
    </message>
    <message>
        <source>&amp;Export Calendar...</source>
        <translation>&amp;Exporter le calendrier...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation>Exporter le calendrier</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Fichiers iCalendar (*.ics);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>; calendar written to %1</source>
        <translation>&#xa0;; calendrier écrit dans %1</translation>
    </message>
    <message numerus="yes">
        <source>%n critical days (%1 double, %2 triple) from %3 to %4</source>
        <translation>
            <numerusform>%n jour critique (%1 double, %2 triple) du %3 au %4</numerusform>
            <numerusform>%n jours critiques (%1 doubles, %2 triples) du %3 au %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmImportBirthdays</name>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Import Birthdays</source>
        <translation>Importer des anniversaires</translation>
    </message>
    <message>
        <source>People found</source>
        <translation>Personnes trouvées</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Lines of the file that could not be &amp;read (%1):</source>
        <translation>Lignes du fichier qui n&apos;ont pas pu être &amp;lues (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Lines that could not be read</source>
        <translation>Lignes qui n&apos;ont pas pu être lues</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Import 1 Birthday</source>
        <translation>&amp;Importer 1 anniversaire</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importé</translation>
    </message>
    <message numerus="yes">
        <source>%n person found in %1; %2 can be added. &amp;Check the ones to import:</source>
        <translation>
            <numerusform>%n personne trouvée dans %1&#xa0;; %2 à ajouter. &amp;Cochez celles à importer&#xa0;:</numerusform>
            <numerusform>%n personnes trouvées dans %1&#xa0;; %2 à ajouter. &amp;Cochez celles à importer&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people found in %1; %2 can be added. &amp;Check the ones to import:</source>
        <translation>
            <numerusform>%n personne trouvée dans %1&#xa0;; %2 à ajouter. &amp;Cochez celles à importer&#xa0;:</numerusform>
            <numerusform>%n personnes trouvées dans %1&#xa0;; %2 à ajouter. &amp;Cochez celles à importer&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <translation>« %1 » (%2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Columns read: %1</source>
        <translation>Colonnes lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 unavailable</source>
        <translation>%1 indisponible</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Import %n Birthdays</source>
        <translation>
            <numerusform>&amp;Importer %n anniversaire</numerusform>
            <numerusform>&amp;Importer %n anniversaires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n of %1 birthdays were imported before it</source>
        <translation>
            <numerusform>&#xa0;; %n anniversaire sur %1 avait été importé avant</numerusform>
            <numerusform>&#xa0;; %n anniversaires sur %1 avaient été importés avant</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Many years of observation and examination have proven that since time began, man has </source>
        <translation>De longues années d&apos;observation ont prouvé que, depuis la nuit des temps, l&apos;homme </translation>
    </message>
    <message>
        <source>been subject to fluctuations in his life in the form of three interwoven rhythms, namely: </source>
        <translation>connaît dans sa vie des fluctuations sous la forme de trois rythmes entrelacés&#xa0;: </translation>
    </message>
    <message>
        <source>PHYSICAL RHYTHM (P), INTELLECTUAL RHYTHM (I) &amp; EMOTIONAL RHYTHM (E). These </source>
        <translation>RYTHME PHYSIQUE (P), INTELLECTUEL (I) ET ÉMOTIONNEL (E). Ces </translation>
    </message>
    <message>
        <source>rhythms begin at the moment of your birth. Critical days (those with a rhythm crossing the </source>
        <translation>rythmes commencent à votre naissance. Les jours critiques (quand un rythme croise la </translation>
    </message>
    <message>
        <source>middle line), are those days where extra caution should be shown. These bring about an </source>
        <translation>ligne médiane) sont des jours où une prudence accrue s&apos;impose. Ils font comprendre </translation>
    </message>
    <message>
        <source>understanding of the strains and stresses under which we live our daily lives. The worth of </source>
        <translation>les tensions et le stress sous lesquels nous vivons au quotidien. La valeur des </translation>
    </message>
    <message>
        <source>Cyclarions and their usefulness in our daily lives, lies in recognizing our peak and low periods.</source>
        <translation>Cyclarions et leur utilité au quotidien tiennent à la connaissance de nos hauts et de nos bas.</translation>
    </message>
    <message>
        <source>Cyclarions</source>
        <translation>Cyclarions</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation>Anniversaires</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>New Cyclarion...</source>
        <translation>Nouveau Cyclarion...</translation>
    </message>
    <message>
        <source>&amp;Import Birthdays...</source>
        <translation>&amp;Importer des anniversaires...</translation>
    </message>
    <message>
        <source>Import Cyclarions from an address book...</source>
        <translation>Importer des Cyclarions d&apos;un carnet d&apos;adresses...</translation>
    </message>
    <message>
        <source>Backup...</source>
        <translation>Sauvegarder...</translation>
    </message>
    <message>
        <source>Restore Cyclarions database...</source>
        <translation>Restaurer la base de données Cyclarions...</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restaurer...</translation>
    </message>
    <message>
        <source>Critical Days...</source>
        <translation>Jours critiques...</translation>
    </message>
    <message>
        <source>Critical days of all Cyclarions...</source>
        <translation>Jours critiques de tous les Cyclarions...</translation>
    </message>
    <message>
        <source>&amp;Upcoming Birthdays...</source>
        <translation>Anniversaires à &amp;venir...</translation>
    </message>
    <message>
        <source>Upcoming birthdays of all Cyclarions...</source>
        <translation>Anniversaires à venir de tous les Cyclarions...</translation>
    </message>
    <message>
        <source>C&amp;ompatibility...</source>
        <translation>C&amp;ompatibilité...</translation>
    </message>
    <message>
        <source>Compatibility of two Cyclarions...</source>
        <translation>Compatibilité de deux Cyclarions...</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Rappels...</translation>
    </message>
    <message>
        <source>Reminders of birthdays and critical days...</source>
        <translation>Rappels des anniversaires et jours critiques...</translation>
    </message>
    <message>
        <source>&amp;Setup Printer...</source>
        <translation>&amp;Configuration de l&apos;imprimante...</translation>
    </message>
    <message>
        <source>Setup Windows printer...</source>
        <translation>Configurer l&apos;imprimante...</translation>
    </message>
    <message>
        <source>&amp;Exit...</source>
        <translation>&amp;Quitter...</translation>
    </message>
    <message>
        <source>Exit Cyclarions...</source>
        <translation>Quitter Cyclarions...</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Sommaire...</translation>
    </message>
    <message>
        <source>Help Contents...</source>
        <translation>Sommaire de l&apos;aide...</translation>
    </message>
    <message>
        <source>Search For Help On...</source>
        <translation>Rechercher dans l&apos;aide...</translation>
    </message>
    <message>
        <source>How to Use Help...</source>
        <translation>Utiliser l&apos;aide...</translation>
    </message>
    <message>
        <source>About Cyclarions...</source>
        <translation>À propos de Cyclarions...</translation>
    </message>
    <message>
        <source>Import Birthdays</source>
        <translation>Importer des anniversaires</translation>
    </message>
    <message>
        <source>Address books (*.vcf *.vcard *.csv);;vCard files (*.vcf *.vcard);;CSV files (*.csv);;All files (*)</source>
        <translation>Carnets d&apos;adresses (*.vcf *.vcard *.csv);;Fichiers vCard (*.vcf *.vcard);;Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cyclarions - %1</source>
        <translation>Cyclarions - %1</translation>
    </message>
    <message>
        <source>&amp;Year Planner...</source>
        <translation>Planning &amp;annuel...</translation>
    </message>
    <message>
        <source>Year planner of all Cyclarions...</source>
        <translation>Planning annuel de tous les Cyclarions...</translation>
    </message>
    <message numerus="yes">
        <source>%n Bio Records</source>
        <translation>
            <numerusform>%n fiche bio</numerusform>
            <numerusform>%n fiches bio</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Look</source>
        <translation>A&amp;pparence</translation>
    </message>
    <message>
        <source>Light or dark windows...</source>
        <translation>Fenêtres claires ou sombres...</translation>
    </message>
    <message>
        <source>Follow the &amp;desktop</source>
        <translation>Suivre le &amp;bureau</translation>
    </message>
    <message>
        <source>Light or dark windows as the desktop has them</source>
        <translation>Fenêtres claires ou sombres comme celles du bureau</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Clair</translation>
    </message>
    <message>
        <source>Light windows</source>
        <translation>Fenêtres claires</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <source>Dark windows</source>
        <translation>Fenêtres sombres</translation>
    </message>
</context>
<context>
    <name>TfrmReminders</name>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>&amp;Remind me of birthdays and critical days</source>
        <translation>Me &amp;rappeler les anniversaires et les jours critiques</translation>
    </message>
    <message>
        <source>At the &amp;time of day:</source>
        <translation>À l&apos;&amp;heure&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Birthdays, on the day</source>
        <translation>&amp;Anniversaires, le jour même</translation>
    </message>
    <message>
        <source>and &amp;days ahead (0 for none):</source>
        <translation>et &amp;jours avant (0 pour aucun)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Critical days:</source>
        <translation>Jours &amp;critiques&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Double and triple only</source>
        <translation>Doubles et triples seulement</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>For &amp;everyone on the list</source>
        <translation>Pour &amp;tout le monde sur la liste</translation>
    </message>
    <message>
        <source>For the c&amp;hosen people:</source>
        <translation>Pour les &amp;personnes choisies&#xa0;:</translation>
    </message>
    <message>
        <source>Chosen people</source>
        <translation>Personnes choisies</translation>
    </message>
    <message>
        <source>Start in the tray after &amp;login</source>
        <translation>Démarrer dans la zone de notification à l&apos;&amp;ouverture de session</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TfrmUpcomingBirthdays</name>
    <message>
        <source>Upcoming Birthdays</source>
        <translation>Anniversaires à venir</translation>
    </message>
    <message>
        <source>Upcoming birthdays</source>
        <translation>Anniversaires à venir</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source> (today)</source>
        <translation> (aujourd&apos;hui)</translation>
    </message>
    <message numerus="yes">
        <source>%n birthday from %1 to %2</source>
        <translation>
            <numerusform>%n anniversaire du %1 au %2</numerusform>
            <numerusform>%n anniversaires du %1 au %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n birthdays from %1 to %2</source>
        <translation>
            <numerusform>%n anniversaire du %1 au %2</numerusform>
            <numerusform>%n anniversaires du %1 au %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n today</source>
        <translation>
            <numerusform>&#xa0;; %n aujourd&apos;hui</numerusform>
            <numerusform>&#xa0;; %n aujourd&apos;hui</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmYearPlanner</name>
    <message>
        <source>Year Planner</source>
        <translation>Planning annuel</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Année :</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>&amp;Everyone</source>
        <translation>&amp;Tout le monde</translation>
    </message>
    <message>
        <source>&amp;Chosen people:</source>
        <translation>&amp;Personnes choisies :</translation>
    </message>
    <message>
        <source>Chosen people</source>
        <translation>Personnes choisies</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>Aperç&amp;u...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 (born %2)</source>
        <translation>%1 (naissance : %2)</translation>
    </message>
    <message>
        <source>Check the people the planner is for, or choose Everyone</source>
        <translation>Cochez les personnes du planning, ou choisissez Tout le monde</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Save Year Planner as PDF</source>
        <translation>Enregistrer le planning annuel en PDF</translation>
    </message>
    <message>
        <source>planner-%1.pdf</source>
        <translation>planning-%1.pdf</translation>
    </message>
</context>
</TS>
