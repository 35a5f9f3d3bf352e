<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>qf::AboutWindow</name>
    <message>
        <source>Development </source>
        <translation>Entwicklungsversion </translation>
    </message>
    <message>
        <source>Alpha </source>
        <translation>Alpha </translation>
    </message>
    <message>
        <source>Beta </source>
        <translation>Beta </translation>
    </message>
    <message>
        <source>A better way to batch-rename</source>
        <translation>Ein besserer Weg, Dateien und</translation>
    </message>
    <message>
        <source>files and folders.</source>
        <translation>Ordner stapelweise umzubenennen.</translation>
    </message>
    <message>
        <source>About Quillfern</source>
        <translation>Über Quillfern</translation>
    </message>
    <message>
        <source>Quillfern web site</source>
        <translation>Website von Quillfern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>qf::BatchProgress</name>
    <message>
        <source>Rename progress</source>
        <translation>Fortschritt der Umbenennung</translation>
    </message>
    <message>
        <source>How many of the planned items have been renamed</source>
        <translation>Wie viele der geplanten Elemente bereits umbenannt sind</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stops before the next rename; what was renamed can be undone</source>
        <translation>Hält vor der nächsten Umbenennung an; bereits Umbenanntes lässt sich rückgängig machen</translation>
    </message>
</context>
<context>
    <name>qf::BatchReportDialog</name>
    <message>
        <source>Not Every Item Was Renamed Back</source>
        <translation>Nicht alle Elemente wurden zurückbenannt</translation>
    </message>
    <message>
        <source>Not Every Item Was Renamed</source>
        <translation>Nicht alle Elemente wurden umbenannt</translation>
    </message>
    <message>
        <source>Items not renamed</source>
        <translation>Nicht umbenannte Elemente</translation>
    </message>
    <message>
        <source>For each folder, every item that was not renamed: its name, the name it was to get and why</source>
        <translation>Für jeden Ordner jedes nicht umbenannte Element: sein Name, der vorgesehene neue Name und der Grund</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Puts back the names this rename changed</source>
        <translation>Stellt die Namen wieder her, die diese Umbenennung geändert hat</translation>
    </message>
</context>
<context>
    <name>qf::FolderScope</name>
    <message>
        <source>Rename listed items only</source>
        <translation>Nur aufgeführte Elemente umbenennen</translation>
    </message>
    <message>
        <source>Rename items, folders and folder contents</source>
        <translation>Elemente, Ordner und Inhalte umbenennen</translation>
    </message>
    <message>
        <source>Rename items and contents but not folders</source>
        <translation>Nur Elemente und Inhalte umbenennen</translation>
    </message>
</context>
<context>
    <name>qf::ItemChooser</name>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add Folders</source>
        <translation>Ordner hinzufügen</translation>
    </message>
</context>
<context>
    <name>qf::MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Dateien hinzufügen …</translation>
    </message>
    <message>
        <source>Add Folders…</source>
        <translation>Ordner hinzufügen …</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Puts back the names the most recent rename changed</source>
        <translation>Stellt die Namen wieder her, die die letzte Umbenennung geändert hat</translation>
    </message>
    <message>
        <source>Makes the most recently undone rename again</source>
        <translation>Wiederholt die zuletzt rückgängig gemachte Umbenennung</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>About Quillfern...</source>
        <translation>Über Quillfern...</translation>
    </message>
    <message>
        <source>&amp;Task</source>
        <translation>Auf&amp;gabe</translation>
    </message>
    <message>
        <source>Strip Macintosh-Only Characters</source>
        <translation>Nur unter Macintosh erlaubte Zeichen entfernen</translation>
    </message>
    <message>
        <source>&amp;Insert File Attribute</source>
        <translation>Datei&amp;attribut einfügen</translation>
    </message>
    <message>
        <source>Add to Rules</source>
        <translation>Zu den Regeln hinzufügen</translation>
    </message>
    <message>
        <source>The tab on show becomes a new rule after the selected one</source>
        <translation>Der angezeigte Reiter wird eine neue Regel nach der ausgewählten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>An&amp;sicht</translation>
    </message>
    <message>
        <source>Show Rules</source>
        <translation>Regeln zeigen</translation>
    </message>
    <message>
        <source>The rules beside the tabs; they stay while there are rules</source>
        <translation>Die Regeln neben den Reitern; sie bleiben, solange es Regeln gibt</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Vorlagen</translation>
    </message>
    <message>
        <source>Save Preset As…</source>
        <translation>Vorlage sichern unter …</translation>
    </message>
    <message>
        <source>Saves the rules by name; the sort and the folder scope are not part of a preset</source>
        <translation>Sichert die Regeln unter einem Namen; Sortierung und Ordnerumfang gehören nicht zur Vorlage</translation>
    </message>
    <message>
        <source>Append Preset</source>
        <translation>Vorlage anhängen</translation>
    </message>
    <message>
        <source>Rename Preset…</source>
        <translation>Vorlage umbenennen …</translation>
    </message>
    <message>
        <source>Delete Preset…</source>
        <translation>Vorlage löschen …</translation>
    </message>
    <message>
        <source>Show Presets Folder</source>
        <translation>Vorlagenordner zeigen</translation>
    </message>
    <message>
        <source>Puts the preset&apos;s rules in place of the rules</source>
        <translation>Setzt die Regeln der Vorlage an die Stelle der Regeln</translation>
    </message>
    <message>
        <source>Adds the preset&apos;s rules after the rules</source>
        <translation>Fügt die Regeln der Vorlage nach den Regeln an</translation>
    </message>
    <message>
        <source>No Presets</source>
        <translation>Keine Vorlagen</translation>
    </message>
    <message>
        <source>Edit Names as Text…</source>
        <translation>Namen als Text bearbeiten …</translation>
    </message>
    <message>
        <source>The items&apos; names as text, one per line, to type the new names in</source>
        <translation>Die Namen der Elemente als Text, einer je Zeile, um die neuen Namen einzutippen</translation>
    </message>
</context>
<context>
    <name>qf::NumberRules</name>
    <message>
        <source>Text to replace name with:</source>
        <translation>Text anstelle des Namens:</translation>
    </message>
    <message>
        <source>Text to insert after number:</source>
        <translation>Text nach der Nummer:</translation>
    </message>
    <message>
        <source>Text to insert before number:</source>
        <translation>Text vor der Nummer:</translation>
    </message>
</context>
<context>
    <name>qf::OperationForms</name>
    <message>
        <source>Remove Leading Spaces</source>
        <translation>Ohne Leerzeichen vorn</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Remove Trailing Spaces</source>
        <translation>Ohne Leerzeichen hinten</translation>
    </message>
    <message>
        <source>Keep extensions</source>
        <translation>Endungen behalten</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Text to replace:</source>
        <translation>Zu ersetzender Text:</translation>
    </message>
    <message>
        <source>Replacement text:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Replace First Occurrence</source>
        <translation>Erstes Vorkommen ersetzen</translation>
    </message>
    <message>
        <source>Replace Last Occurrence</source>
        <translation>Letztes Vorkommen ersetzen</translation>
    </message>
    <message>
        <source>Replace All Occurrences</source>
        <translation>Alle Vorkommen ersetzen</translation>
    </message>
    <message>
        <source>Occurrences to replace</source>
        <translation>Zu ersetzende Vorkommen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Text to add before name:</source>
        <translation>Text vor dem Namen:</translation>
    </message>
    <message>
        <source>Text to add after name:</source>
        <translation>Text nach dem Namen:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Text to remove:</source>
        <translation>Zu entfernender Text:</translation>
    </message>
    <message>
        <source>Remove First Occurrence</source>
        <translation>Erstes Vorkommen entfernen</translation>
    </message>
    <message>
        <source>Remove Last Occurrence</source>
        <translation>Letztes Vorkommen entfernen</translation>
    </message>
    <message>
        <source>Remove All Occurrences</source>
        <translation>Alle Vorkommen entfernen</translation>
    </message>
    <message>
        <source>Occurrences to remove</source>
        <translation>Zu entfernende Vorkommen</translation>
    </message>
    <message>
        <source>Characters to remove:</source>
        <translation>Zu entfernende Zeichen:</translation>
    </message>
    <message>
        <source>- or -</source>
        <translation>– oder –</translation>
    </message>
    <message>
        <source>Number of characters to remove</source>
        <translation>Anzahl der zu entfernenden Zeichen</translation>
    </message>
    <message>
        <source>characters starting at position</source>
        <translation>Zeichen ab Position</translation>
    </message>
    <message>
        <source>Starting at position</source>
        <translation>Ab Position</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Change file name to:</source>
        <translation>Dateiname in:</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Keine Änderung</translation>
    </message>
    <message>
        <source>all lower case</source>
        <translation>alles klein</translation>
    </message>
    <message>
        <source>ALL UPPER CASE</source>
        <translation>ALLES GROSS</translation>
    </message>
    <message>
        <source>Title Caps</source>
        <translation>Jedes Wort Groß</translation>
    </message>
    <message>
        <source>Initial caps</source>
        <translation>Erster Buchstabe groß</translation>
    </message>
    <message>
        <source>Change file extension to:</source>
        <translation>Dateiendung in:</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummerieren</translation>
    </message>
    <message>
        <source>Number files beginning with:</source>
        <translation>Nummerieren ab:</translation>
    </message>
    <message>
        <source>Increment numbering by:</source>
        <translation>Schrittweite:</translation>
    </message>
    <message>
        <source>Separate numbers with:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Number of digits</source>
        <translation>Anzahl der Ziffern</translation>
    </message>
    <message>
        <source>After file name</source>
        <translation>Nach dem Dateinamen</translation>
    </message>
    <message>
        <source>Before file name</source>
        <translation>Vor dem Dateinamen</translation>
    </message>
    <message>
        <source>Number placement</source>
        <translation>Stellung der Nummer</translation>
    </message>
    <message>
        <source>Add numbers to name</source>
        <translation>Nummer an Namen anfügen</translation>
    </message>
    <message>
        <source>Remove numbers first</source>
        <translation>Zuerst Ziffern entfernen</translation>
    </message>
    <message>
        <source>Replace entire name</source>
        <translation>Ganzen Namen ersetzen</translation>
    </message>
    <message>
        <source>Replace name</source>
        <translation>Namen ersetzen</translation>
    </message>
    <message>
        <source>Numbering mode</source>
        <translation>Art der Nummerierung</translation>
    </message>
    <message>
        <source>Start over in Folders</source>
        <translation>In Ordnern neu beginnen</translation>
    </message>
</context>
<context>
    <name>qf::OperationTabs</name>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>qf::Operations</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Prefix/Suffix</source>
        <translation>Präfix/Suffix</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Strip Characters</source>
        <translation>Zeichen löschen</translation>
    </message>
    <message>
        <source>Change Case</source>
        <translation>Groß/klein</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummern</translation>
    </message>
</context>
<context>
    <name>qf::PatternReplacer</name>
    <message>
        <source>the regular expression needs too many steps</source>
        <translation>der reguläre Ausdruck braucht zu viele Schritte</translation>
    </message>
    <message>
        <source>%1 at position %2</source>
        <translation>%1 an Position %2</translation>
    </message>
    <message>
        <source>the regular expression does not compile with the tags&apos; values: %1</source>
        <translation>der reguläre Ausdruck ist mit den Werten der Attribute ungültig: %1</translation>
    </message>
    <message>
        <source>the regular expression is not valid at position %1 (the engine says: %2)</source>
        <translation>der reguläre Ausdruck ist an Position %1 ungültig (die Engine meldet: %2)</translation>
    </message>
</context>
<context>
    <name>qf::PreferencesWindow</name>
    <message>
        <source>Quillfern Preferences</source>
        <translation>Einstellungen von Quillfern</translation>
    </message>
    <message>
        <source>For each tab below, select your preferred default values. Each time you open Quillfern, these values will be pre-selected. If you prefer to have Quillfern remember your most recent selections, check the &quot;Use most recent settings&quot; box.</source>
        <translation>Wählen Sie für jeden Reiter unten die gewünschten Vorgaben. Sie sind bei jedem Start von Quillfern voreingestellt. Soll Quillfern sich stattdessen Ihre letzte Auswahl merken, kreuzen Sie „Letzte Auswahl verwenden“ an.</translation>
    </message>
    <message>
        <source>Use Most Recent Selections</source>
        <translation>Letzte Auswahl verwenden</translation>
    </message>
    <message>
        <source>Default tab:</source>
        <translation>Reiter beim Start:</translation>
    </message>
    <message>
        <source>Defaults of each tab</source>
        <translation>Vorgaben jedes Reiters</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Check for Quillfern Updates</source>
        <translation>Nach neuen Versionen von Quillfern suchen</translation>
    </message>
    <message>
        <source>Updates come with your system&apos;s packages.</source>
        <translation>Aktualisierungen kommen mit den Paketen Ihres Systems.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>qf::PreviewModel</name>
    <message>
        <source>the name stays as it is</source>
        <translation>der Name bleibt unverändert</translation>
    </message>
    <message>
        <source>%1, cannot be renamed</source>
        <translation>%1, kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>%1, unchanged</source>
        <translation>%1, unverändert</translation>
    </message>
    <message>
        <source>%1, not renamed</source>
        <translation>%1, nicht umbenannt</translation>
    </message>
    <message>
        <source>Not checked yet: whether it can be renamed is being found out</source>
        <translation>Noch nicht geprüft: Ob es umbenannt werden kann, wird noch ermittelt</translation>
    </message>
    <message>
        <source>%1, not checked yet</source>
        <translation>%1, noch nicht geprüft</translation>
    </message>
</context>
<context>
    <name>qf::RenameReasons</name>
    <message>
        <source>“%1”</source>
        <comment>a name quoted in a reason</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>renamed</source>
        <translation>umbenannt</translation>
    </message>
    <message>
        <source>%1 is not a valid name</source>
        <translation>%1 ist kein gültiger Name</translation>
    </message>
    <message>
        <source>an item named %1 already exists</source>
        <translation>ein Element namens %1 ist schon vorhanden</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the item no longer exists</source>
        <translation>das Element ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>the current name is not valid UTF-8, so it cannot be renamed safely</source>
        <translation>der jetzige Name ist kein gültiges UTF-8 und lässt sich daher nicht sicher umbenennen</translation>
    </message>
    <message>
        <source>this disk cannot rename the item without risk of replacing another</source>
        <translation>dieser Datenträger kann das Element nicht umbenennen, ohne ein anderes womöglich zu ersetzen</translation>
    </message>
    <message>
        <source>this disk cannot rename a folder without risk of replacing another item</source>
        <translation>dieser Datenträger kann einen Ordner nicht umbenennen, ohne ein anderes Element womöglich zu ersetzen</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk does not allow the name %1</source>
        <translation>der Datenträger erlaubt den Namen %1 nicht</translation>
    </message>
    <message>
        <source>the item is in use</source>
        <translation>das Element wird gerade verwendet</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the rename failed</source>
        <translation>das Umbenennen ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>an earlier item of this batch is renamed to %1</source>
        <translation>ein früheres Element dieses Stapels erhält schon den Namen %1</translation>
    </message>
    <message>
        <source>the item is listed twice; the earlier row renames it</source>
        <translation>das Element ist doppelt aufgeführt; die frühere Zeile benennt es um</translation>
    </message>
    <message>
        <source>names starting with a dot are not renamed</source>
        <translation>Namen, die mit einem Punkt beginnen, werden nicht umbenannt</translation>
    </message>
    <message>
        <source>the new name would be empty</source>
        <translation>der neue Name wäre leer</translation>
    </message>
    <message>
        <source>the item was renamed, moved or deleted since</source>
        <translation>das Element wurde inzwischen umbenannt, verschoben oder gelöscht</translation>
    </message>
    <message>
        <source>the folder keeps its name: only its contents are renamed</source>
        <translation>der Ordner behält seinen Namen: nur sein Inhalt wird umbenannt</translation>
    </message>
    <message>
        <source>permission denied: the folder %1 cannot be changed</source>
        <translation>Zugriff verweigert: der Ordner %1 kann nicht geändert werden</translation>
    </message>
    <message>
        <source>permission denied: the item is locked against changes</source>
        <translation>Zugriff verweigert: das Element ist gegen Änderungen gesperrt</translation>
    </message>
    <message>
        <source>permission denied: in the folder %1 only an item&apos;s owner can rename it</source>
        <translation>Zugriff verweigert: im Ordner %1 kann nur der Eigentümer ein Element umbenennen</translation>
    </message>
    <message>
        <source>the name %1 was taken meanwhile</source>
        <translation>der Name %1 wurde inzwischen vergeben</translation>
    </message>
    <message>
        <source>this disk&apos;s driver loses the contents of a renamed folder, so no folder is renamed on it</source>
        <translation>der Treiber dieses Datenträgers verliert den Inhalt eines umbenannten Ordners, daher wird auf ihm kein Ordner umbenannt</translation>
    </message>
    <message>
        <source>%1 cannot be used on this disk</source>
        <translation>%1 kann auf diesem Datenträger nicht verwendet werden</translation>
    </message>
    <message>
        <source>the character %1</source>
        <translation>das Zeichen %1</translation>
    </message>
    <message>
        <source>the control character U+%1</source>
        <translation>das Steuerzeichen U+%1</translation>
    </message>
    <message>
        <source>a name ending in a dot</source>
        <translation>ein Name, der auf einen Punkt endet</translation>
    </message>
    <message>
        <source>a name ending in a space</source>
        <translation>ein Name, der auf ein Leerzeichen endet</translation>
    </message>
    <message>
        <source>%1 is the name of a device</source>
        <translation>%1 ist der Name eines Geräts</translation>
    </message>
    <message>
        <source>a name longer than 255 UTF-16 units</source>
        <translation>ein Name mit mehr als 255 UTF-16-Einheiten</translation>
    </message>
    <message>
        <source>%1 cannot be used on this disk (%2): %3</source>
        <translation>%1 kann auf diesem Datenträger (%2) nicht verwendet werden: %3</translation>
    </message>
</context>
<context>
    <name>qf::RenameSession</name>
    <message>
        <source>its line is empty</source>
        <translation>seine Zeile ist leer</translation>
    </message>
    <message numerus="yes">
        <source>%1 lines for %2</source>
        <translation>
            <numerusform>%1 Zeile für %2</numerusform>
            <numerusform>%1 Zeilen für %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qf::RenameWindow</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Remove all files from the list below.</source>
        <translation>Entfernt alle Dateien aus der Liste unten.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name (natural)</source>
        <translation>Name (Zahlen)</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Absteigend sortieren</translation>
    </message>
    <message>
        <source>Folder scope</source>
        <translation>Umfang bei Ordnern</translation>
    </message>
    <message>
        <source>Items to be renamed:</source>
        <translation>Zum Umbenennen:</translation>
    </message>
    <message>
        <source>Drop files and folders here, or choose File &gt; Add Files…</source>
        <translation>Dateien und Ordner hierher ziehen oder Datei &gt; Dateien hinzufügen … wählen</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Umbenennung läuft</translation>
    </message>
    <message>
        <source>Updating the preview</source>
        <translation>Vorschau wird aktualisiert</translation>
    </message>
    <message>
        <source>These settings will result in duplicate file names. Some files will not be renamed.</source>
        <translation>Diese Einstellungen ergeben doppelte Dateinamen. Einige Dateien werden nicht umbenannt.</translation>
    </message>
    <message>
        <source>One name is left as it is: %1.</source>
        <translation>Ein Name bleibt unverändert: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n names are left as they are: %1.</source>
        <translation>
            <numerusform>%n Name bleibt unverändert: %1.</numerusform>
            <numerusform>%n Namen bleiben unverändert: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>How many items cannot be renamed, and what happens inside listed folders</source>
        <translation>Wie viele Elemente nicht umbenannt werden können und was in aufgeführten Ordnern geschieht</translation>
    </message>
    <message>
        <source>What the last rename, undo or redo did</source>
        <translation>Was die letzte Umbenennung, Rückgängig oder Wiederholen bewirkt hat</translation>
    </message>
    <message>
        <source>Steps of the selected item</source>
        <translation>Schritte des ausgewählten Objekts</translation>
    </message>
    <message>
        <source>The selected item&apos;s name after each rule, the last being its new name</source>
        <translation>Der Name des ausgewählten Objekts nach jeder Regel; der letzte ist sein neuer Name</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Vorlage sichern</translation>
    </message>
    <message>
        <source>Preset name (the rules only: the sort and the folder scope are not part of a preset):</source>
        <translation>Name der Vorlage (nur die Regeln: Sortierung und Ordnerumfang gehören nicht zur Vorlage):</translation>
    </message>
    <message>
        <source>A preset named “%1” exists. Replace it?</source>
        <translation>Eine Vorlage namens „%1“ gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <source>There are no presets of your own.</source>
        <translation>Es gibt keine eigenen Vorlagen.</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Vorlage umbenennen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Die Vorlage „%1“ löschen?</translation>
    </message>
    <message>
        <source>New names, one per line</source>
        <translation>Neue Namen, einer je Zeile</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The list keeps its order while the names are edited.</source>
        <translation>Die Liste behält ihre Reihenfolge, solange die Namen bearbeitet werden.</translation>
    </message>
    <message>
        <source>%1: each item needs its line.</source>
        <translation>%1: jedes Element braucht seine Zeile.</translation>
    </message>
</context>
<context>
    <name>qf::RulesPanel</name>
    <message>
        <source>Rules:</source>
        <translation>Regeln:</translation>
    </message>
    <message>
        <source>Run in order on every item, each on the name the one before gave. Space switches a rule off and on; Ctrl+Z undoes the last change of the rules.</source>
        <translation>Laufen der Reihe nach über jedes Objekt, jede auf dem Namen der vorigen. Die Leertaste schaltet eine Regel aus und ein; Strg+Z widerruft die letzte Änderung der Regeln.</translation>
    </message>
    <message>
        <source>&amp;Rules:</source>
        <translation>&amp;Regeln:</translation>
    </message>
    <message>
        <source>Add to Rules</source>
        <translation>Zu den Regeln hinzufügen</translation>
    </message>
    <message>
        <source>The tab on show becomes a new rule after the selected one</source>
        <translation>Der angezeigte Reiter wird eine neue Regel nach der ausgewählten</translation>
    </message>
    <message>
        <source>Remove Rule</source>
        <translation>Regel entfernen</translation>
    </message>
    <message>
        <source>Removes the selected rule</source>
        <translation>Entfernt die ausgewählte Regel</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>The selected rule runs earlier</source>
        <translation>Die ausgewählte Regel läuft früher</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>The selected rule runs later</source>
        <translation>Die ausgewählte Regel läuft später</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Renames the items through all the rules, as one batch that one undo puts back</source>
        <translation>Benennt die Objekte durch alle Regeln um, in einem Durchgang, den ein Widerrufen zurücknimmt</translation>
    </message>
    <message>
        <source>%1 (needs a newer Quillfern)</source>
        <translation>%1 (braucht ein neueres Quillfern)</translation>
    </message>
    <message>
        <source>%1 (a popup row out of range)</source>
        <translation>%1 (eine Menüzeile außerhalb des Bereichs)</translation>
    </message>
    <message>
        <source>%1 (waits for its fields)</source>
        <translation>%1 (wartet auf ihre Felder)</translation>
    </message>
    <message>
        <source>%1 (not understood)</source>
        <translation>%1 (nicht verstanden)</translation>
    </message>
    <message>
        <source>These rules cannot be kept for the next start: %1</source>
        <translation>Diese Regeln können nicht für den nächsten Start aufbewahrt werden: %1</translation>
    </message>
</context>
<context>
    <name>qf::Tags</name>
    <message>
        <source>File Size (bytes)</source>
        <translation>Dateigröße (Bytes)</translation>
    </message>
    <message>
        <source>File Size (kilobytes)</source>
        <translation>Dateigröße (Kilobytes)</translation>
    </message>
    <message>
        <source>File Size (megabytes)</source>
        <translation>Dateigröße (Megabytes)</translation>
    </message>
    <message>
        <source>File Size (gigabytes)</source>
        <translation>Dateigröße (Gigabytes)</translation>
    </message>
    <message>
        <source>Creation Date-Long</source>
        <translation>Erstellungsdatum (lang)</translation>
    </message>
    <message>
        <source>Creation Date-Year</source>
        <translation>Erstellungsdatum (Jahr)</translation>
    </message>
    <message>
        <source>Creation Date-Month</source>
        <translation>Erstellungsdatum (Monat)</translation>
    </message>
    <message>
        <source>Creation Date-Day</source>
        <translation>Erstellungsdatum (Tag)</translation>
    </message>
    <message>
        <source>Create Time-Hour</source>
        <translation>Erstellungszeit (Stunde)</translation>
    </message>
    <message>
        <source>Create Time-Minute</source>
        <translation>Erstellungszeit (Minute)</translation>
    </message>
    <message>
        <source>Create Time-Second</source>
        <translation>Erstellungszeit (Sekunde)</translation>
    </message>
    <message>
        <source>Modification Date-Long</source>
        <translation>Änderungsdatum (lang)</translation>
    </message>
    <message>
        <source>Modification Date-Year</source>
        <translation>Änderungsdatum (Jahr)</translation>
    </message>
    <message>
        <source>Modification Date-Month</source>
        <translation>Änderungsdatum (Monat)</translation>
    </message>
    <message>
        <source>Modification Date-Day</source>
        <translation>Änderungsdatum (Tag)</translation>
    </message>
    <message>
        <source>Modification Time-Hour</source>
        <translation>Änderungszeit (Stunde)</translation>
    </message>
    <message>
        <source>Modification Time-Minute</source>
        <translation>Änderungszeit (Minute)</translation>
    </message>
    <message>
        <source>Modification Time-Second</source>
        <translation>Änderungszeit (Sekunde)</translation>
    </message>
    <message>
        <source>Capture Date-Long</source>
        <translation>Aufnahmedatum (lang)</translation>
    </message>
    <message>
        <source>Capture Date-Year</source>
        <translation>Aufnahmedatum (Jahr)</translation>
    </message>
    <message>
        <source>Capture Date-Month</source>
        <translation>Aufnahmedatum (Monat)</translation>
    </message>
    <message>
        <source>Capture Date-Day</source>
        <translation>Aufnahmedatum (Tag)</translation>
    </message>
    <message>
        <source>Capture Time-Hour</source>
        <translation>Aufnahmezeit (Stunde)</translation>
    </message>
    <message>
        <source>Capture Time-Minute</source>
        <translation>Aufnahmezeit (Minute)</translation>
    </message>
    <message>
        <source>Capture Time-Second</source>
        <translation>Aufnahmezeit (Sekunde)</translation>
    </message>
    <message>
        <source>The date and time the photo was taken, from its Exif data, or the video recorded, from its container; a file without them gives its creation date.</source>
        <translation>Datum und Uhrzeit der Aufnahme: bei einem Foto aus seinen Exif-Daten, bei einem Video aus seinem Container; eine Datei ohne diese Angaben gibt ihr Erstellungsdatum.</translation>
    </message>
    <message>
        <source>Camera Make</source>
        <translation>Kamerahersteller</translation>
    </message>
    <message>
        <source>no camera make in its Exif data</source>
        <translation>kein Kamerahersteller in seinen Exif-Daten</translation>
    </message>
    <message>
        <source>Camera Model</source>
        <translation>Kameramodell</translation>
    </message>
    <message>
        <source>no camera model in its Exif data</source>
        <translation>kein Kameramodell in seinen Exif-Daten</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>no lens in its Exif data</source>
        <translation>kein Objektiv in seinen Exif-Daten</translation>
    </message>
    <message>
        <source>ISO Speed</source>
        <translation>ISO-Empfindlichkeit</translation>
    </message>
    <message>
        <source>no ISO speed in its Exif data</source>
        <translation>keine ISO-Empfindlichkeit in seinen Exif-Daten</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>no focal length in its Exif data</source>
        <translation>keine Brennweite in seinen Exif-Daten</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>no aperture in its Exif data</source>
        <translation>keine Blende in seinen Exif-Daten</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>no exposure time in its Exif data</source>
        <translation>keine Belichtungszeit in seinen Exif-Daten</translation>
    </message>
    <message>
        <source>Width (pixels)</source>
        <translation>Breite (Pixel)</translation>
    </message>
    <message>
        <source>its picture size could not be read</source>
        <translation>seine Bildgröße ließ sich nicht lesen</translation>
    </message>
    <message>
        <source>Height (pixels)</source>
        <translation>Höhe (Pixel)</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>no artist in its tags</source>
        <translation>kein Interpret in seinen Tags</translation>
    </message>
    <message>
        <source>Album Artist</source>
        <translation>Albuminterpret</translation>
    </message>
    <message>
        <source>no album artist in its tags</source>
        <translation>kein Albuminterpret in seinen Tags</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>no album in its tags</source>
        <translation>kein Album in seinen Tags</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>no title in its tags</source>
        <translation>kein Titel in seinen Tags</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>Titelnummer</translation>
    </message>
    <message>
        <source>no track number in its tags</source>
        <translation>keine Titelnummer in seinen Tags</translation>
    </message>
    <message>
        <source>Track Number (two digits)</source>
        <translation>Titelnummer (zweistellig)</translation>
    </message>
    <message>
        <source>Disc Number</source>
        <translation>CD-Nummer</translation>
    </message>
    <message>
        <source>no disc number in its tags</source>
        <translation>keine CD-Nummer in seinen Tags</translation>
    </message>
    <message>
        <source>Disc Number (two digits)</source>
        <translation>CD-Nummer (zweistellig)</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>no year in its tags</source>
        <translation>kein Jahr in seinen Tags</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>no genre in its tags</source>
        <translation>kein Genre in seinen Tags</translation>
    </message>
    <message>
        <source>Duration (minutes-seconds)</source>
        <translation>Dauer (Minuten-Sekunden)</translation>
    </message>
    <message>
        <source>its duration could not be read</source>
        <translation>seine Dauer ließ sich nicht lesen</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>it has no folder with a name</source>
        <translation>es liegt in keinem Ordner mit Namen</translation>
    </message>
    <message>
        <source>Content Digest (SHA-256, 8 digits)</source>
        <translation>Prüfsumme des Inhalts (SHA-256, 8 Ziffern)</translation>
    </message>
    <message>
        <source>its content could not be read</source>
        <translation>sein Inhalt ließ sich nicht lesen</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>qf::UpdateAvailableWindow</name>
    <message>
        <source>Update Available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>A new version of Quillfern is available!</source>
        <translation>Eine neue Version von Quillfern ist verfügbar!</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Neuerungen</translation>
    </message>
    <message>
        <source>If you click &quot;Download Now&quot;, Quillfern will quit before downloading the update.</source>
        <translation>Wenn Sie auf „Jetzt herunterladen“ klicken, wird Quillfern vor dem Herunterladen beendet.</translation>
    </message>
    <message>
        <source>Remind Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Ignore Update</source>
        <translation>Version überspringen</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Jetzt herunterladen</translation>
    </message>
</context>
<context>
    <name>qf::VersionDocument</name>
    <message>
        <source>You are currently using version %1, the new version is %2.</source>
        <translation>Sie verwenden Version %1, die neue Version ist %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>Neu in Version %1:</translation>
    </message>
</context>
<context>
    <name>qf::batch</name>
    <message>
        <source>the journals&apos; folder cannot be locked (%1: %2)</source>
        <translation>der Ordner der Journale kann nicht gesperrt werden (%1: %2)</translation>
    </message>
    <message>
        <source>another rename batch is running</source>
        <translation>ein anderer Umbenennungsstapel läuft gerade</translation>
    </message>
    <message>
        <source>cannot create the folder of the journal, %1</source>
        <translation>der Ordner des Journals, %1, kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the journal of the batch cannot be written (%1), so the batch stopped; what was renamed can be undone</source>
        <translation>das Journal des Stapels kann nicht geschrieben werden (%1), daher wurde der Stapel angehalten; was umbenannt wurde, lässt sich rückgängig machen</translation>
    </message>
    <message>
        <source>cannot write the journal %1: %2</source>
        <translation>das Journal %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the journal of the batch cannot be written (%1), so nothing was renamed</source>
        <translation>das Journal des Stapels kann nicht geschrieben werden (%1), daher wurde nichts umbenannt</translation>
    </message>
    <message>
        <source>the end of the batch could not be written to its journal (%1)</source>
        <translation>das Ende des Stapels konnte nicht in sein Journal geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>cannot make the journal&apos;s folder durable</source>
        <translation>der Ordner des Journals kann nicht dauerhaft gesichert werden</translation>
    </message>
    <message>
        <source>cannot make the journal durable</source>
        <translation>das Journal kann nicht dauerhaft gesichert werden</translation>
    </message>
</context>
<context>
    <name>qf::cli</name>
    <message>
        <source>option %1 takes no value</source>
        <translation>die Option %1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>--undo, --redo, --finish and --history go alone</source>
        <translation>--undo, --redo, --finish und --history stehen allein</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>die Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>option --settings needs a file name</source>
        <translation>die Option --settings braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>option --set needs FIELD=VALUE, got &quot;%1&quot;</source>
        <translation>die Option --set braucht FIELD=VALUE, erhalten: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown settings field &quot;%1&quot; (see --help for the field names)</source>
        <translation>unbekanntes Feld der Einstellungen &quot;%1&quot; (die Feldnamen nennt --help)</translation>
    </message>
    <message>
        <source>--tab must be a number from 0 to %1 or an operation&apos;s name (%2), got &quot;%3&quot;</source>
        <translation>--tab muss eine Zahl von 0 bis %1 oder der Name einer Operation (%2) sein, erhalten: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--tab must be a number from 0 to %1, got &quot;%2&quot;</source>
        <translation>--tab muss eine Zahl von 0 bis %1 sein, erhalten: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--scope must be 0, 1 or 2, got &quot;%1&quot;</source>
        <translation>--scope muss 0, 1 oder 2 sein, erhalten: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--sort must be name, natural, created, modified, size or type, got &quot;%1&quot;</source>
        <translation>--sort muss name, natural, created, modified, size oder type sein, erhalten: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--descending needs --sort</source>
        <translation>--descending braucht --sort</translation>
    </message>
    <message>
        <source>--undo, --redo, --finish and --history take no PATH and no --apply</source>
        <translation>--undo, --redo, --finish und --history nehmen kein PATH und kein --apply</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>keine Dateien oder Ordner angegeben</translation>
    </message>
    <message>
        <source>cannot read the settings file %1: %2</source>
        <translation>die Einstellungsdatei %1 ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source>%1 is not a Quillfern preferences file (its first line is neither &quot;Quillfern Preference version 1.1&quot; nor &quot;... version 1.0&quot;)</source>
        <translation>%1 ist keine Einstellungsdatei von Quillfern (ihre erste Zeile ist weder &quot;Quillfern Preference version 1.1&quot; noch &quot;... version 1.0&quot;)</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source> to </source>
        <translation> in </translation>
    </message>
    <message>
        <source>cannot rename</source>
        <translation>Fehler beim Umbenennen von</translation>
    </message>
    <message>
        <source>there is no interrupted batch to finish</source>
        <translation>es gibt keinen unterbrochenen Stapel, der abzuschließen wäre</translation>
    </message>
    <message>
        <source>cannot undo the rename of</source>
        <translation>Fehler beim Rückgängigmachen der Umbenennung von</translation>
    </message>
    <message>
        <source>there is no batch to undo</source>
        <translation>es gibt keinen Stapel, der rückgängig zu machen wäre</translation>
    </message>
    <message>
        <source>there is no undone batch to redo</source>
        <translation>es gibt keinen rückgängig gemachten Stapel, der zu wiederholen wäre</translation>
    </message>
    <message>
        <source>Usage: quillfern-cli [OPTION]... [--] PATH...
Shows the new names one rename operation of Quillfern gives the files and folders
PATH... (in this order, repeats allowed), or renames them on disk with --apply.

Options named for what they do; each sets the fields in brackets, applied in
order with --set. The tab follows from the option; options of two tabs in one
call are a usage error.

</source>
        <translation>Aufruf: quillfern-cli [OPTION]... [--] PATH...
Zeigt die neuen Namen, die eine Umbenennung von Quillfern den Dateien und
Ordnern PATH... gibt (in dieser Reihenfolge, Wiederholungen erlaubt), oder
benennt sie mit --apply auf dem Datenträger um.

Optionen, benannt nach ihrer Wirkung; jede setzt die Felder in eckigen
Klammern, in ihrer Reihenfolge zusammen mit --set angewandt. Der Reiter ergibt
sich aus der Option; Optionen zweier Reiter in einem Aufruf sind ein
Aufruffehler.

</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more.</source>
        <translation>Mehr dazu mit &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>the settings&apos; defaultTab is %1; give --tab 0 to %2</source>
        <translation>defaultTab der Einstellungen ist %1; geben Sie --tab 0 bis %2 an</translation>
    </message>
    <message>
        <source>the settings&apos; renameOptionsPref is %1; give --scope 0, 1 or 2</source>
        <translation>renameOptionsPref der Einstellungen ist %1; geben Sie --scope 0, 1 oder 2 an</translation>
    </message>
    <message>
        <source>the regular expression %1 does not compile: %2</source>
        <translation>der reguläre Ausdruck %1 ist ungültig: %2</translation>
    </message>
    <message>
        <source>: cannot rename </source>
        <translation>: Fehler beim Umbenennen von </translation>
    </message>
    <message>
        <source>: no new name for </source>
        <translation>: kein neuer Name für </translation>
    </message>
    <message>
        <source>These settings will result in duplicate file names. Some files will not be renamed.</source>
        <translation>Diese Einstellungen ergeben doppelte Dateinamen. Einige Dateien werden nicht umbenannt.</translation>
    </message>
    <message>
        <source>: would not rename </source>
        <translation>: keine Umbenennung von </translation>
    </message>
    <message>
        <source>Replace: the text to find [oldTextPref]</source>
        <translation>Ersetzen: der zu suchende Text [oldTextPref]</translation>
    </message>
    <message>
        <source>Replace: the text put in its place [newTextPref]</source>
        <translation>Ersetzen: der Text an seiner Stelle [newTextPref]</translation>
    </message>
    <message>
        <source>Replace, Remove: the first occurrence only
[replaceOptionPref or removeOptionPref 0]</source>
        <translation>Ersetzen, Entfernen: nur das erste Vorkommen
[replaceOptionPref oder removeOptionPref 0]</translation>
    </message>
    <message>
        <source>Replace, Remove: the last occurrence only [... 1]</source>
        <translation>Ersetzen, Entfernen: nur das letzte Vorkommen [... 1]</translation>
    </message>
    <message>
        <source>Replace, Remove: every occurrence [... 2]</source>
        <translation>Ersetzen, Entfernen: jedes Vorkommen [... 2]</translation>
    </message>
    <message>
        <source>Remove: the text to remove [removeFieldPref]</source>
        <translation>Entfernen: der zu entfernende Text [removeFieldPref]</translation>
    </message>
    <message>
        <source>Prefix/Suffix: text put before the name [addBeforePref]</source>
        <translation>Präfix/Suffix: Text vor dem Namen [addBeforePref]</translation>
    </message>
    <message>
        <source>Prefix/Suffix: text put after the name [addAfterPref]</source>
        <translation>Präfix/Suffix: Text nach dem Namen [addAfterPref]</translation>
    </message>
    <message>
        <source>Strip Characters: remove every one of CHARS
[stripFieldPref]</source>
        <translation>Zeichen löschen: jedes der Zeichen CHARS entfernen
[stripFieldPref]</translation>
    </message>
    <message>
        <source>Strip Characters: remove LEN characters from position
POS, 1 being the first [stripStartPref, stripLengthPref;
stripFieldPref emptied]</source>
        <translation>Zeichen löschen: LEN Zeichen ab Position POS entfernen,
1 ist die erste [stripStartPref, stripLengthPref;
stripFieldPref geleert]</translation>
    </message>
    <message>
        <source>Change Case: lower, upper, title, initial or none
[nameCasePref]</source>
        <translation>Groß/klein: lower, upper, title, initial oder none
[nameCasePref]</translation>
    </message>
    <message>
        <source>Change Case of the extension: lower, upper, initial or
none [extensionCasePref]</source>
        <translation>Groß/klein der Endung: lower, upper, initial oder none
[extensionCasePref]</translation>
    </message>
    <message>
        <source>Number: the first number and the step, 1 when not given
[startNumPref, incrementNumPref]</source>
        <translation>Nummern: die erste Nummer und die Schrittweite, ohne
Angabe 1 [startNumPref, incrementNumPref]</translation>
    </message>
    <message>
        <source>Number: at least N digits, 1 to 4 [digitsMenuPref]</source>
        <translation>Nummern: mindestens N Ziffern, 1 bis 4
[digitsMenuPref]</translation>
    </message>
    <message>
        <source>Number: the text between name and number
[preceedFieldPref]</source>
        <translation>Nummern: der Text zwischen Name und Nummer
[preceedFieldPref]</translation>
    </message>
    <message>
        <source>Number: the number before the name [placementPref 1]</source>
        <translation>Nummern: die Nummer vor dem Namen [placementPref 1]</translation>
    </message>
    <message>
        <source>Number: the number in place of the name
[removeNumbersFirstPref 2]</source>
        <translation>Nummern: die Nummer anstelle des Namens
[removeNumbersFirstPref 2]</translation>
    </message>
    <message>
        <source>Number: first remove the digits of the name
[removeNumbersFirstPref 1]</source>
        <translation>Nummern: zuerst die Ziffern des Namens entfernen
[removeNumbersFirstPref 1]</translation>
    </message>
    <message>
        <source>keep leading and trailing spaces: the tab&apos;s two
&quot;Remove ... Spaces&quot; fields false</source>
        <translation>Leerzeichen am Anfang und Ende behalten: die beiden
Felder &quot;Remove ... Spaces&quot; des Reiters false</translation>
    </message>
    <message>
        <source>treat the extension as part of the name (Prefix/Suffix,
Strip Characters, Number) [suffixUseExtensionPref,
stripKeepExtensionsPref or numberUseExtensionsPref false]</source>
        <translation>die Endung als Teil des Namens behandeln (Präfix/Suffix,
Zeichen löschen, Nummern) [suffixUseExtensionPref,
stripKeepExtensionsPref oder numberUseExtensionsPref
false]</translation>
    </message>
    <message>
        <source>rename folders and their contents, at every depth
(--scope 1)</source>
        <translation>Ordner und ihren Inhalt umbenennen, in jeder Tiefe
(--scope 1)</translation>
    </message>
    <message>
        <source>rename the contents of folders, not the folders
(--scope 2)</source>
        <translation>den Inhalt von Ordnern umbenennen, nicht die Ordner
(--scope 2)</translation>
    </message>
    <message>
        <source>--strip-at takes POS:LEN, two whole numbers, got %1</source>
        <translation>--strip-at nimmt POS:LEN, zwei ganze Zahlen, erhalten: %1</translation>
    </message>
    <message>
        <source>--strip-at takes POS and LEN from 1 to %1 (1 is the first character), got %2</source>
        <translation>--strip-at nimmt POS und LEN von 1 bis %1 (1 ist das erste Zeichen), erhalten: %2</translation>
    </message>
    <message>
        <source>--number takes START and STEP from 0 to %1, got %2</source>
        <translation>--number nimmt START und STEP von 0 bis %1, erhalten: %2</translation>
    </message>
    <message>
        <source>--number takes START or START:STEP, whole numbers, got %1</source>
        <translation>--number nimmt START oder START:STEP, ganze Zahlen, erhalten: %1</translation>
    </message>
    <message>
        <source>--digits takes 1 to %1, got %2</source>
        <translation>--digits nimmt 1 bis %1, erhalten: %2</translation>
    </message>
    <message>
        <source>%1 takes %2, got %3</source>
        <translation>%1 nimmt %2, erhalten: %3</translation>
    </message>
    <message>
        <source>lower, upper, title, initial or none</source>
        <translation>lower, upper, title, initial oder none</translation>
    </message>
    <message>
        <source>lower, upper, initial or none</source>
        <translation>lower, upper, initial oder none</translation>
    </message>
    <message>
        <source>%1 belongs to the %2 tab, but --tab says %3</source>
        <translation>%1 gehört zum Reiter %2, aber --tab nennt %3</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4) belong to different tabs; one call runs one operation</source>
        <translation>%1 (%2) und %3 (%4) gehören zu verschiedenen Reitern; ein Aufruf führt eine Operation aus</translation>
    </message>
    <message>
        <source>%1 and %2 contradict each other</source>
        <translation>%1 und %2 widersprechen sich</translation>
    </message>
    <message>
        <source>%1 means --scope %2, but --scope says %3</source>
        <translation>%1 bedeutet --scope %2, aber --scope nennt %3</translation>
    </message>
    <message>
        <source>%1 acts on the tab in use: give --tab or an operation&apos;s option such as --find</source>
        <translation>%1 wirkt auf den verwendeten Reiter: geben Sie --tab oder die Option einer Operation an, etwa --find</translation>
    </message>
    <message>
        <source>%1 has no meaning on the %2 tab</source>
        <translation>%1 hat auf dem Reiter %2 keine Bedeutung</translation>
    </message>
    <message>
        <source>%1 is given twice with different values</source>
        <translation>%1 ist zweimal mit verschiedenen Werten angegeben</translation>
    </message>
    <message>
        <source>--set %1=%2: %1 is a row of its popup, 0 to %3</source>
        <translation>--set %1=%2: %1 ist eine Zeile seines Auswahlmenüs, 0 bis %3</translation>
    </message>
    <message>
        <source>
Output and help:
</source>
        <translation>
Ausgabe und Hilfe:
</translation>
    </message>
    <message>
        <source>print &quot;old -&gt; new&quot; (paths) for every rename made or
previewed, one per line in place of the plain rows</source>
        <translation>für jede ausgeführte oder in der Vorschau gezeigte
Umbenennung &quot;alt -&gt; neu&quot; (Pfade) ausgeben, eine je
Zeile anstelle der einfachen Zeilen</translation>
    </message>
    <message>
        <source>end every output row with NUL instead of a line feed</source>
        <translation>jede Ausgabezeile mit NUL statt mit einem
Zeilenvorschub beenden</translation>
    </message>
    <message>
        <source>short for --help and --version</source>
        <translation>kurz für --help und --version</translation>
    </message>
    <message>
        <source>there is no such batch to undo</source>
        <translation>es gibt keinen Stapel dieser Nummer, der rückgängig zu machen wäre</translation>
    </message>
    <message>
        <source>
Options in the settings&apos; own terms:
  --settings FILE     start from the settings in FILE (a Quillfern preferences
                      file, version 1.0 or 1.1); without it, from the defaults
                      of a first run. No preferences file is read otherwise,
                      and none is ever written.
  --set FIELD=VALUE   then set one field of the settings; VALUE is read as the
                      field&apos;s line in the file is read: a text whole, an integer
                      by its leading number (2.9 is 2, abc is 0), a Boolean true
                      exactly when it is &quot;true&quot; in any case. Repeatable,
                      applied in order. A popup&apos;s field given a row the popup
                      does not have (nameCasePref=9) is a usage error.
  --tab N             the operation: 0 Replace, 1 Prefix/Suffix, 2 Remove,
                      3 Strip Characters, 4 Change Case, 5 Number;
                      default: the field defaultTab
  --tab NAME          the same by name: replace, prefix-suffix, remove, strip,
                      case, number
  --scope N           the folder scope: 0 rename listed items only, 1 rename
                      items, folders and folder contents, 2 rename items and
                      contents but not folders; default: renameOptionsPref
  --sort KEY          first sort the items: name, created, modified, size, type,
                      or natural (names with numbers read as numbers: a2
                      before a10; letters without regard to case)
  --descending        with --sort: the descending sort (largest key first)
  --apply             rename on disk; without it, only preview
  --undo              undo the newest batch that still stands (of the window or
                      the command line); undo and redo go back and forth as
                      in an editor
  --undo=N            undo batch N (also --undo N), or what is left of it after
                      a partial undo, when no newer batch still stands
  --redo              redo the batch undone last; a new batch that renames
                      something ends the chain of redos
  --finish            carry out the rest of the most recent batch, when it was
                      interrupted (an undo or redo cut short goes on as such)
  --history           list the recorded batches, newest first: number, date and
                      time, renames made and state (done, partly-undone,
                      undone, cancelled, interrupted)
  --help              show this help and exit
  --version           show the version and exit

The preview prints one new name per line and nothing else. A warning goes to
standard error when two new names are equal without regard to case. Under
scope 1 and 2 the contents of the listed folders get no row of their own:
standard error counts what --apply will do inside them (&quot;Inside the listed
folders: 12 items will be renamed, 1 item cannot be renamed.&quot;), and -v lists
each of those renames as --apply -v does. A rename never replaces an existing
item. Each rename that would be refused is named on standard error, in the
preview too.

An empty PATH (an unset variable) and the root folder, however written (/, /.),
are usage errors. A PATH ending in . or .. names a folder whose own name never
changes; under scope 1 and 2 the items inside it are renamed.

With --apply the whole batch is planned and checked first; renames that free a
name for another are ordered, and swaps go through a temporary name. Its plan is
written to a journal in $XDG_STATE_HOME/%1 (by default
~/.local/state/%1, the last %2 batches) before the first rename, so every
batch can be undone, and finished or undone after a crash.

SIGINT (Ctrl+C), SIGTERM and SIGHUP stop --apply, --undo, --redo and --finish
between two renames, never halfway through a swap: standard error says how far
the batch got (--undo takes it back), then the program ends by that signal, so
the shell sees exit status 130, 143 or 129. A reader that stops early
(--apply -v | head) never stops a batch: the write error is said once on
standard error and the exit status is 1.

With replaceRegexPref (Replace) or removeRegexPref (Remove) true, the search text
is a regular expression, matched without regard to case; in the replacement,
\0 is the match, \1 to \9 its groups and \\ a backslash. A pattern that does
not compile is a usage error. A name on which the pattern needs too many steps
is left as it is and named on standard error.

The defaults of a first run leave every text field empty, the Number tab&apos;s
startNumPref, incrementNumPref and preceedFieldPref included; they are used as
they are (an empty number reads as 0). For numbering from 1 in steps of 1, give
for example: --set startNumPref=1 --set incrementNumPref=1

Fields:
</source>
        <translation>
Optionen in den Begriffen der Einstellungen:
  --settings FILE     von den Einstellungen in FILE ausgehen (einer Datei mit
                      Einstellungen von Quillfern, Version 1.0 oder 1.1); ohne
                      sie von den Vorgaben eines ersten Starts. Sonst wird
                      keine Einstellungsdatei gelesen und nie eine geschrieben.
  --set FIELD=VALUE   danach ein Feld der Einstellungen setzen; VALUE wird so
                      gelesen wie die Zeile des Felds in der Datei: ein Text
                      ganz, eine ganze Zahl nach ihrer führenden Zahl (2.9 ist
                      2, abc ist 0), ein Wahrheitswert genau dann wahr, wenn er
                      &quot;true&quot; lautet, gleich in welcher Schreibung.
                      Wiederholbar, der Reihe nach angewandt. Eine Zeile, die
                      das Auswahlmenü des Felds nicht hat (nameCasePref=9), ist
                      ein Aufruffehler.
  --tab N             die Operation: 0 Ersetzen, 1 Präfix/Suffix, 2 Entfernen,
                      3 Zeichen löschen, 4 Groß/klein, 5 Nummern;
                      Vorgabe: das Feld defaultTab
  --tab NAME          dasselbe mit Namen: replace, prefix-suffix, remove,
                      strip, case, number
  --scope N           der Umfang bei Ordnern: 0 nur aufgeführte Elemente
                      umbenennen, 1 Elemente, Ordner und Ordnerinhalte
                      umbenennen, 2 Elemente und Inhalte umbenennen, Ordner
                      nicht; Vorgabe: renameOptionsPref
  --sort KEY          die Elemente zuerst sortieren: name, created, modified,
                      size, type oder natural (Zahlen in Namen als Zahlen
                      gelesen: a2 vor a10; Buchstaben ohne Rücksicht auf
                      Groß- und Kleinschreibung)
  --descending        mit --sort: absteigend sortieren (größter Wert zuerst)
  --apply             auf dem Datenträger umbenennen; ohne diese Option nur
                      die Vorschau
  --undo              den neuesten Stapel rückgängig machen, der noch besteht
                      (des Fensters oder der Befehlszeile); Rückgängig und
                      Wiederholen gehen vor und zurück wie in einem Editor
  --undo=N            den Stapel N rückgängig machen (auch --undo N) oder das,
                      was nach einem teilweisen Rückgängigmachen von ihm
                      übrig ist, wenn kein neuerer Stapel mehr besteht
  --redo              den zuletzt rückgängig gemachten Stapel wiederholen; ein
                      neuer Stapel, der etwas umbenennt, beendet die Kette
                      der Wiederholungen
  --finish            den Rest des letzten Stapels ausführen, wenn er
                      unterbrochen wurde (ein abgebrochenes Rückgängigmachen
                      oder Wiederholen wird als solches fortgesetzt)
  --history           die aufgezeichneten Stapel auflisten, neueste zuerst:
                      Nummer, Datum und Uhrzeit, ausgeführte Umbenennungen
                      und Zustand (done, partly-undone, undone, cancelled,
                      interrupted)
  --help              diese Hilfe anzeigen und beenden
  --version           die Version anzeigen und beenden

Die Vorschau gibt je Zeile einen neuen Namen aus und sonst nichts. Sind zwei
neue Namen ohne Rücksicht auf Groß- und Kleinschreibung gleich, geht eine
Warnung auf die Standardfehlerausgabe. Bei Umfang 1 und 2 erhält der Inhalt
der aufgeführten Ordner keine eigenen Zeilen: Die Standardfehlerausgabe zählt,
was --apply darin tun wird (&quot;In den aufgeführten Ordnern umzubenennen:
12 Elemente, nicht umbenennbar: 1 Element.&quot;), und -v führt jede dieser
Umbenennungen so auf, wie --apply -v es tut. Eine Umbenennung ersetzt nie ein
vorhandenes Element. Jede Umbenennung, die abgelehnt würde, wird auf der
Standardfehlerausgabe genannt, auch in der Vorschau.

Ein leerer PATH (eine nicht gesetzte Variable) und der Wurzelordner, wie auch
immer geschrieben (/, /.), sind Aufruffehler. Ein PATH, der auf . oder ..
endet, nennt einen Ordner, dessen eigener Name sich nie ändert; bei Umfang 1
und 2 werden die Elemente darin umbenannt.

Mit --apply wird der ganze Stapel zuerst geplant und geprüft; Umbenennungen,
die einen Namen für eine andere freigeben, werden geordnet, und Vertauschungen
laufen über einen vorläufigen Namen. Sein Plan wird vor der ersten Umbenennung
in ein Journal in $XDG_STATE_HOME/%1 geschrieben (Vorgabe:
~/.local/state/%1, die letzten %2 Stapel), sodass sich jeder Stapel
rückgängig machen und nach einem Absturz abschließen oder rückgängig machen
lässt.

SIGINT (Strg+C), SIGTERM und SIGHUP halten --apply, --undo, --redo und
--finish zwischen zwei Umbenennungen an, nie mitten in einer Vertauschung: Die
Standardfehlerausgabe sagt, wie weit der Stapel gekommen ist (--undo nimmt es
zurück), dann endet das Programm durch dieses Signal, sodass die Shell den
Rückgabewert 130, 143 oder 129 sieht. Ein Leser, der früh aufhört
(--apply -v | head), hält nie einen Stapel an: Der Schreibfehler wird einmal
auf der Standardfehlerausgabe genannt, und der Rückgabewert ist 1.

Ist replaceRegexPref (Ersetzen) oder removeRegexPref (Entfernen) true, ist der
Suchtext ein regulärer Ausdruck, der ohne Rücksicht auf Groß- und
Kleinschreibung passt; im Ersatztext ist \0 der Treffer, \1 bis \9 seine
Gruppen und \\ ein Backslash. Ein ungültiges Muster ist ein Aufruffehler. Ein
Name, für den das Muster zu viele Schritte braucht, bleibt unverändert und wird
auf der Standardfehlerausgabe genannt.

Die Vorgaben eines ersten Starts lassen jedes Textfeld leer, auch startNumPref,
incrementNumPref und preceedFieldPref des Reiters Nummern; sie werden so
verwendet (eine leere Zahl gilt als 0). Um ab 1 in Schritten von 1 zu
nummerieren, genügt zum Beispiel:
--set startNumPref=1 --set incrementNumPref=1

Felder:
</translation>
    </message>
    <message>
        <source>    lastCheckedVersion nextVersionCheckTime (the version check&apos;s; accepted,
    and without effect here)

Exit status: 0 done; 1 some renames were refused (each named on standard
error), or for --undo, --redo and --finish some items were skipped or there
was nothing to do; 2 a usage error, nothing renamed; 130, 143 or 129 the batch
was stopped by SIGINT, SIGTERM or SIGHUP.
</source>
        <translation>    lastCheckedVersion nextVersionCheckTime (die der Versionsprüfung;
    angenommen und hier ohne Wirkung)

Rückgabewert: 0 erledigt; 1 einige Umbenennungen wurden abgelehnt (jede
auf der Standardfehlerausgabe genannt), oder bei --undo, --redo und
--finish wurden Elemente übersprungen oder es gab nichts zu tun;
2 ein Aufruffehler, nichts umbenannt; 130, 143 oder 129 der Stapel wurde
durch SIGINT, SIGTERM oder SIGHUP angehalten.
</translation>
    </message>
    <message>
        <source>--undo takes a batch&apos;s number (see --history), got &quot;%1&quot;</source>
        <translation>--undo nimmt die Nummer eines Stapels (siehe --history), erhalten: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a PATH is empty (an unset variable?); it names no file or folder</source>
        <translation>ein PATH ist leer (eine nicht gesetzte Variable?); er nennt keine Datei und keinen Ordner</translation>
    </message>
    <message>
        <source>%1 is the root folder, whose name never changes; name the items inside it instead</source>
        <translation>%1 ist der Wurzelordner, dessen Name sich nie ändert; nennen Sie stattdessen die Elemente darin</translation>
    </message>
    <message>
        <source>nothing was renamed</source>
        <translation>es wurde nichts umbenannt</translation>
    </message>
    <message numerus="yes">
        <source>%1 of 1 item</source>
        <translation>
            <numerusform>%1 von 1 Element</numerusform>
            <numerusform>%1 von 1 Element</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items</source>
        <translation>
            <numerusform>%1 von %n Element</numerusform>
            <numerusform>%1 von %n Elementen</numerusform>
        </translation>
    </message>
    <message>
        <source>the undo of batch %1 stopped after %2; --undo renames back the rest</source>
        <translation>das Rückgängigmachen von Stapel %1 wurde nach %2 angehalten; --undo benennt den Rest zurück</translation>
    </message>
    <message>
        <source>batch %1 stopped after %2; --undo renames them back</source>
        <translation>Stapel %1 wurde nach %2 angehalten; --undo benennt sie zurück</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>Fehler beim Schreiben auf die Standardausgabe</translation>
    </message>
    <message>
        <source>batch %1 cannot be undone before batch %2, which is newer and not undone; undo that one first</source>
        <translation>Stapel %1 kann nicht vor Stapel %2 rückgängig gemacht werden, der neuer und nicht rückgängig gemacht ist; machen Sie zuerst diesen rückgängig</translation>
    </message>
    <message>
        <source>cancelled: %1</source>
        <translation>abgebrochen: %1</translation>
    </message>
    <message>
        <source>rule %1 is empty: --then stands between the options of two rules, never at the start, at the end or twice in a row</source>
        <translation>Regel %1 ist leer: --then steht zwischen den Optionen zweier Regeln, nie am Anfang, am Ende oder zweimal hintereinander</translation>
    </message>
    <message>
        <source>%1 gives rules of its own: put --then between it and the options of another rule</source>
        <translation>%1 gibt eigene Regeln: setzen Sie --then zwischen diese Option und die Optionen einer anderen Regel</translation>
    </message>
    <message>
        <source>one rule takes one --rules or --preset; put --then between two of them</source>
        <translation>eine Regel nimmt ein --rules oder --preset; setzen Sie --then zwischen zwei davon</translation>
    </message>
    <message>
        <source>--list-presets and --print-rules take no PATH, no --apply and no --steps</source>
        <translation>--list-presets und --print-rules nehmen keinen PATH, kein --apply und kein --steps</translation>
    </message>
    <message>
        <source>--steps only previews; it takes no --apply</source>
        <translation>--steps zeigt nur die Vorschau; es nimmt kein --apply</translation>
    </message>
    <message>
        <source>--apply runs only rules this version understands, with rows their popups have; nothing renamed</source>
        <translation>--apply führt nur Regeln aus, die diese Version versteht, mit Zeilen, die ihre Auswahlmenüs haben; nichts umbenannt</translation>
    </message>
    <message>
        <source>no rule given is enabled: nothing to do</source>
        <translation>keine angegebene Regel ist eingeschaltet: nichts zu tun</translation>
    </message>
    <message>
        <source>rule %1 (%2) has nothing to do yet (no text to find): the rules rename nothing</source>
        <translation>Regel %1 (%2) hat noch nichts zu tun (kein Suchtext): die Regeln benennen nichts um</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4) belong to different tabs; one rule runs one operation (--then starts the next rule)</source>
        <translation>%1 (%2) und %3 (%4) gehören zu verschiedenen Reitern; eine Regel führt eine Operation aus (--then beginnt die nächste Regel)</translation>
    </message>
    <message>
        <source>1 rename refused: a name the disk cannot hold</source>
        <translation>1 Umbenennung abgelehnt: ein Name, den der Datenträger nicht aufnehmen kann</translation>
    </message>
    <message numerus="yes">
        <source>%n renames refused: names the disk cannot hold</source>
        <translation>
            <numerusform>%n Umbenennung abgelehnt: ein Name, den der Datenträger nicht aufnehmen kann</numerusform>
            <numerusform>%n Umbenennungen abgelehnt: Namen, die der Datenträger nicht aufnehmen kann</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch %1 cannot be finished: its journal is damaged (%2); --undo %1 puts back the %n rename it records</source>
        <translation>
            <numerusform>Stapel %1 kann nicht abgeschlossen werden: sein Journal ist beschädigt (%2); --undo %1 macht die %n Umbenennung rückgängig, die es verzeichnet</numerusform>
            <numerusform>Stapel %1 kann nicht abgeschlossen werden: sein Journal ist beschädigt (%2); --undo %1 macht die %n Umbenennung rückgängig, die es verzeichnet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch %1 cannot be finished: its journal is damaged (%2); --undo %1 puts back the %n renames it records</source>
        <translation>
            <numerusform>Stapel %1 kann nicht abgeschlossen werden: sein Journal ist beschädigt (%2); --undo %1 macht die %n Umbenennung rückgängig, die es verzeichnet</numerusform>
            <numerusform>Stapel %1 kann nicht abgeschlossen werden: sein Journal ist beschädigt (%2); --undo %1 macht die %n Umbenennungen rückgängig, die es verzeichnet</numerusform>
        </translation>
    </message>
    <message>
        <source>
Rules, one after another in one batch:
  --then              end one rule and start the next, which works on the names
                      the one before gave. The shorthands, --tab and --set
                      belong to the rule they stand in, and each rule starts
                      from the settings of --settings (else the defaults);
                      --scope, --contents, --contents-only, --set
                      renameOptionsPref, --sort, --descending, --apply, -v, -0
                      and --settings are the whole run&apos;s, wherever they stand.
                      Only the last names are checked and renamed: one batch,
                      which one --undo takes back
  --rules FILE        the rules of a rules file (.qfrules), in their place
  --preset NAME       the rules of the preset NAME, in their place: the file
                      NAME.qfrules in $XDG_CONFIG_HOME/quillfern/rules, else
                      in quillfern/rules of $XDG_CONFIG_DIRS
  --list-presets      print the presets&apos; names (with their files under -v)
  --list-tags         print every file-attribute tag, what it stands for and an
                      example of its value, separated by tabs
  --print-rules       write the rules given as a rules file to standard output
                      and rename nothing
  --steps             preview each item&apos;s names through the rules, joined by
                      &quot; -&gt; &quot;, one line per item
A rule that a file gives and this version does not understand is left out of a
preview with a warning naming FILE:LINE, and --apply refuses it.
</source>
        <translation>
Regeln, eine nach der anderen in einem Stapel:
  --then              eine Regel beenden und die nächste beginnen, die mit den
                      Namen arbeitet, die die vorige ergab. Die Kurzoptionen,
                      --tab und --set gehören zu der Regel, in der sie stehen,
                      und jede Regel geht von den Einstellungen aus --settings
                      aus (sonst von den Vorgaben); --scope, --contents,
                      --contents-only, --set renameOptionsPref, --sort,
                      --descending, --apply, -v, -0 und --settings gelten für
                      den ganzen Aufruf, wo immer sie stehen. Nur die letzten
                      Namen werden geprüft und umbenannt: ein Stapel, den ein
                      --undo zurücknimmt
  --rules FILE        die Regeln einer Regeldatei (.qfrules), an ihrer Stelle
  --preset NAME       die Regeln der Vorlage NAME, an ihrer Stelle: die Datei
                      NAME.qfrules in $XDG_CONFIG_HOME/quillfern/rules, sonst
                      in quillfern/rules von $XDG_CONFIG_DIRS
  --list-presets      die Namen der Vorlagen ausgeben (unter -v mit Dateien)
  --list-tags         jedes Dateiattribut-Tag ausgeben, wofür es steht und ein
                      Beispiel seines Werts, durch Tabulatoren getrennt
  --print-rules       die angegebenen Regeln als Regeldatei auf die
                      Standardausgabe schreiben und nichts umbenennen
  --steps             in der Vorschau die Namen jedes Eintrags durch die Regeln
                      zeigen, verbunden mit &quot; -&gt; &quot;, eine Zeile je Eintrag
Eine Regel aus einer Datei, die diese Version nicht versteht, lässt die
Vorschau mit einer Warnung samt FILE:LINE weg, und --apply lehnt sie ab.
</translation>
    </message>
    <message>
        <source>--list-tags goes alone and takes no PATH</source>
        <translation>--list-tags steht allein und nimmt keinen PATH</translation>
    </message>
    <message>
        <source>
Names given as text, one item a line (no operation, no --then):
  --edit              write the items&apos; names to a file, open it in $VISUAL,
                      else $EDITOR, else vi, and take line i as item i&apos;s new
                      name; with --names-from FILE the editor starts from it
  --names-from FILE   take the new names from FILE, one per line in the item
                      order (- reads standard input)
  --pairs FILE        lines of OLD, a tab and NEW: OLD a path, NEW a name or a
                      path in OLD&apos;s folder; the items are the OLD paths
  --print-names       write the items&apos; names in this form and rename nothing
Under --scope 1 and 2 the items inside listed folders have lines too, as paths
from their listed folder, and only their last part may change. In a line \\ is
a backslash, \n a line feed, \t a tab and \xHH any other byte; with -0 the
lines end in NUL and hold the names as they are. An unchanged line leaves its
item alone. A count of lines other than the items&apos;, an empty line or a failed
editor is a usage error; the edited file is kept and named.
For example, after any program edited the list:
  quillfern-cli --print-names *.jpg &gt; list
  quillfern-cli --apply --names-from list *.jpg
</source>
        <translation>
Neue Namen als Text, ein Element je Zeile (keine Operation, kein --then):
  --edit              die Namen der Elemente in eine Datei schreiben, sie mit
                      $VISUAL, sonst $EDITOR, sonst vi öffnen und Zeile i als
                      neuen Namen von Element i nehmen; mit --names-from DATEI
                      beginnt der Editor mit deren Zeilen
  --names-from DATEI  die neuen Namen aus DATEI nehmen, einen je Zeile in der
                      Reihenfolge der Elemente (- liest die Standardeingabe)
  --pairs DATEI       Zeilen aus ALT, Tabulator und NEU: ALT ein Pfad, NEU ein
                      Name oder ein Pfad im Ordner von ALT; die Elemente sind
                      die ALT-Pfade
  --print-names       die Namen der Elemente in dieser Form ausgeben und
                      nichts umbenennen
Bei --scope 1 und 2 haben die Elemente in aufgeführten Ordnern eigene Zeilen,
als Pfade ab ihrem aufgeführten Ordner, und nur ihr letzter Teil darf sich
ändern. In einer Zeile ist \\ ein Backslash, \n ein Zeilenvorschub, \t ein
Tabulator und \xHH jedes andere Byte; mit -0 enden die Zeilen mit NUL und
enthalten die Namen unverändert. Eine unveränderte Zeile lässt ihr Element in
Ruhe. Eine andere Zeilenzahl als die der Elemente, eine leere Zeile oder ein
fehlgeschlagener Editor ist ein Aufruffehler; die bearbeitete Datei bleibt
erhalten und wird genannt.
Zum Beispiel, nachdem ein beliebiges Programm die Liste bearbeitet hat:
  quillfern-cli --print-names *.jpg &gt; list
  quillfern-cli --apply --names-from list *.jpg
</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>1 line for %1 items</source>
        <translation>1 Zeile für %1 Elemente</translation>
    </message>
    <message>
        <source>%1 lines for %2 items</source>
        <translation>%1 Zeilen für %2 Elemente</translation>
    </message>
    <message>
        <source>line %1 is empty: every item needs its name</source>
        <translation>Zeile %1 ist leer: jedes Element braucht seinen Namen</translation>
    </message>
    <message>
        <source>line %1: only the name may change; a rename never moves an item</source>
        <translation>Zeile %1: nur der Name darf sich ändern; eine Umbenennung verschiebt nie ein Element</translation>
    </message>
    <message>
        <source>line %1: only the name may change, not the folder part %2</source>
        <translation>Zeile %1: nur der Name darf sich ändern, nicht der Ordnerteil %2</translation>
    </message>
    <message>
        <source>line %1: the new name is not UTF-8</source>
        <translation>Zeile %1: der neue Name ist kein UTF-8</translation>
    </message>
    <message>
        <source>cannot write the names for the editor: %1</source>
        <translation>die Namen für den Editor können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the editor did not finish</source>
        <translation>der Editor wurde nicht beendet</translation>
    </message>
    <message>
        <source>the editor failed (exit status %1)</source>
        <translation>der Editor ist fehlgeschlagen (Rückgabewert %1)</translation>
    </message>
    <message>
        <source>cannot read the edited names back: %1</source>
        <translation>die bearbeiteten Namen können nicht zurückgelesen werden: %1</translation>
    </message>
    <message>
        <source>line %1 of %2 is not OLD, a tab and NEW</source>
        <translation>Zeile %1 von %2 ist nicht ALT, Tabulator und NEU</translation>
    </message>
    <message>
        <source>line %1: %2 is named twice</source>
        <translation>Zeile %1: %2 wird zweimal genannt</translation>
    </message>
    <message>
        <source>%1 is in another folder: a rename never moves an item</source>
        <translation>%1 liegt in einem anderen Ordner: eine Umbenennung verschiebt nie ein Element</translation>
    </message>
    <message>
        <source>%1 gives the new names itself: it takes no operation&apos;s options, --then, --rules, --preset or --steps</source>
        <translation>%1 gibt die neuen Namen selbst: es nimmt keine Optionen einer Operation, kein --then, --rules, --preset oder --steps</translation>
    </message>
    <message>
        <source>--pairs goes without --edit, --names-from and --print-names</source>
        <translation>--pairs steht ohne --edit, --names-from und --print-names</translation>
    </message>
    <message>
        <source>--print-names goes without --edit, --names-from and --pairs</source>
        <translation>--print-names steht ohne --edit, --names-from und --pairs</translation>
    </message>
    <message>
        <source>--edit needs the terminal: it cannot read --names-from -</source>
        <translation>--edit braucht das Terminal: es kann --names-from - nicht lesen</translation>
    </message>
    <message>
        <source>--print-names renames nothing; it takes no --apply</source>
        <translation>--print-names benennt nichts um; es nimmt kein --apply</translation>
    </message>
    <message>
        <source>--pairs takes its items from its file, no PATH</source>
        <translation>--pairs nimmt seine Elemente aus seiner Datei, keinen PATH</translation>
    </message>
    <message>
        <source>%1 goes without --undo, --redo, --finish, --history, --list-presets, --print-rules and --list-tags</source>
        <translation>%1 steht ohne --undo, --redo, --finish, --history, --list-presets, --print-rules und --list-tags</translation>
    </message>
</context>
<context>
    <name>qf::cli::EditedFile</name>
    <message>
        <source>the names are kept in %1</source>
        <translation>die Namen bleiben in %1 erhalten</translation>
    </message>
</context>
<context>
    <name>qf::rules</name>
    <message>
        <source>There is no preset named &quot;%1&quot;.</source>
        <translation>Es gibt keine Vorlage namens „%1“.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; comes with the system and cannot be renamed.</source>
        <translation>Die Vorlage „%1“ gehört zum System und kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; exists already.</source>
        <translation>Eine Vorlage namens „%1“ gibt es schon.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be renamed: %2</source>
        <translation>Die Vorlage „%1“ kann nicht umbenannt werden: %2</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; comes with the system and cannot be deleted.</source>
        <translation>Die Vorlage „%1“ gehört zum System und kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be deleted: %2</source>
        <translation>Die Vorlage „%1“ kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Eine Vorlage braucht einen Namen.</translation>
    </message>
    <message>
        <source>A preset name cannot contain &quot;/&quot;.</source>
        <translation>Der Name einer Vorlage darf kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>A preset name cannot begin with a dot.</source>
        <translation>Der Name einer Vorlage darf nicht mit einem Punkt beginnen.</translation>
    </message>
    <message>
        <source>A preset name cannot begin or end with a space.</source>
        <translation>Der Name einer Vorlage darf nicht mit einem Leerzeichen beginnen oder enden.</translation>
    </message>
    <message>
        <source>A preset name cannot contain line breaks, tabs or other control characters.</source>
        <translation>Der Name einer Vorlage darf keine Zeilenumbrüche, Tabulatoren oder andere Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A preset name can be at most %1 bytes long in UTF-8.</source>
        <translation>Der Name einer Vorlage darf in UTF-8 höchstens %1 Bytes lang sein.</translation>
    </message>
    <message>
        <source>a rule line names its operation (rule replace, rule number off, …); the rule is kept but does not run</source>
        <translation>eine Regelzeile nennt ihre Operation (rule replace, rule number off, …); die Regel bleibt erhalten, wird aber nicht ausgeführt</translation>
    </message>
    <message>
        <source>the rule &quot;%1&quot; needs a newer Quillfern; it is kept but does not run</source>
        <translation>die Regel „%1“ braucht ein neueres Quillfern; sie bleibt erhalten, wird aber nicht ausgeführt</translation>
    </message>
    <message>
        <source>a line before the first rule line is not used</source>
        <translation>eine Zeile vor der ersten Regelzeile wird nicht verwendet</translation>
    </message>
    <message>
        <source>this line is neither a rule nor FIELD=VALUE; it is kept but not used</source>
        <translation>diese Zeile ist weder eine Regel noch FIELD=VALUE; sie bleibt erhalten, wird aber nicht verwendet</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is unknown to this version of Quillfern; it is kept but not used</source>
        <translation>das Feld „%1“ kennt diese Version von Quillfern nicht; es bleibt erhalten, wird aber nicht verwendet</translation>
    </message>
    <message>
        <source>the value of %1 does not end with its closing quote (a quote inside the text is written \&quot;); the line is kept but not used</source>
        <translation>der Wert von %1 endet nicht mit seinem schließenden Anführungszeichen (ein Anführungszeichen im Text wird \&quot; geschrieben); die Zeile bleibt erhalten, wird aber nicht verwendet</translation>
    </message>
    <message>
        <source>%1 belongs to the whole run, never to a rule; it is not used</source>
        <translation>%1 gehört zum ganzen Lauf, nie zu einer Regel; es wird nicht verwendet</translation>
    </message>
    <message>
        <source>%1=%2: %1 is a row of its popup, 0 to %3</source>
        <translation>%1=%2: %1 ist eine Zeile seines Auswahlmenüs, 0 bis %3</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes: it is not a rules file</source>
        <translation>%1 ist größer als %2 Bytes: das ist keine Regeldatei</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: it is not a rules file</source>
        <translation>%1 ist kein UTF-8-Text: das ist keine Regeldatei</translation>
    </message>
    <message>
        <source>%1 is not a Quillfern rules file (its first line is not &quot;Quillfern rules %2.%3&quot;)</source>
        <translation>%1 ist keine Regeldatei von Quillfern (ihre erste Zeile ist nicht &quot;Quillfern rules %2.%3&quot;)</translation>
    </message>
    <message>
        <source>these rules are in version %1 of the format, which needs a newer Quillfern (this one reads version %2)</source>
        <translation>diese Regeln haben Version %1 des Formats, die ein neueres Quillfern braucht (dieses liest Version %2)</translation>
    </message>
    <message>
        <source>cannot read the rules file %1: %2</source>
        <translation>die Regeldatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is left as it is, and the rules are not saved: %2</source>
        <translation>%1 bleibt, wie es ist, und die Regeln werden nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>cannot save the rules file %1: %2</source>
        <translation>die Regeldatei %1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>unknown word “%1” on line %2 (known: %3, each followed by on or off or by nothing); the rule is kept but does not run</source>
        <translation>unbekanntes Wort „%1“ in Zeile %2 (bekannt: %3, jeweils gefolgt von on, off oder nichts); die Regel bleibt erhalten, läuft aber nicht</translation>
    </message>
    <message>
        <source>unknown field “%1” on line %2 (the fields are those of --set, listed by --help); it is kept but not used</source>
        <translation>unbekanntes Feld „%1“ in Zeile %2 (die Felder sind die von --set, aufgeführt von --help); es bleibt erhalten, wird aber nicht verwendet</translation>
    </message>
</context>
<context>
    <name>qf::texts</name>
    <message numerus="yes">
        <source> item</source>
        <translation>
            <numerusform> Element</numerusform>
            <numerusform> Elemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> items</source>
        <translation>
            <numerusform> Element</numerusform>
            <numerusform> Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be renamed: point at a marked row to see why.</source>
        <translation>Nicht umbenennbar: %1. Zeigen Sie auf eine markierte Zeile, um den Grund zu sehen.</translation>
    </message>
    <message>
        <source>Inside the listed folders: counting…</source>
        <translation>In den aufgeführten Ordnern: wird gezählt …</translation>
    </message>
    <message>
        <source>Inside the listed folders: %1 will be renamed.</source>
        <translation>In den aufgeführten Ordnern umzubenennen: %1.</translation>
    </message>
    <message>
        <source>Inside the listed folders: %1 will be renamed, %2 cannot be renamed.</source>
        <translation>In den aufgeführten Ordnern umzubenennen: %1, nicht umbenennbar: %2.</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 (%2 %3)</translation>
    </message>
    <message numerus="yes">
        <source>Item</source>
        <translation>
            <numerusform>Element</numerusform>
            <numerusform>Elemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Items</source>
        <translation>
            <numerusform>Element</numerusform>
            <numerusform>Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 renamed back.</source>
        <translation>Zurückbenannt: %1.</translation>
    </message>
    <message>
        <source>%1 renamed again.</source>
        <translation>Erneut umbenannt: %1.</translation>
    </message>
    <message>
        <source>%1 renamed.</source>
        <translation>Umbenannt: %1.</translation>
    </message>
    <message>
        <source>Undo Rename</source>
        <translation>Umbenennung rückgängig machen</translation>
    </message>
    <message>
        <source>Redo Rename</source>
        <translation>Umbenennung wiederholen</translation>
    </message>
    <message>
        <source>Checking the new names…</source>
        <translation>Die neuen Namen werden geprüft …</translation>
    </message>
    <message>
        <source>Renaming back</source>
        <translation>Namen werden wiederhergestellt</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Umbenennung läuft</translation>
    </message>
    <message>
        <source>%1 %2 of %3…</source>
        <translation>%1: %2 erledigt, insgesamt %3 …</translation>
    </message>
    <message>
        <source>Nothing was renamed.</source>
        <translation>Es wurde nichts umbenannt.</translation>
    </message>
    <message>
        <source>There is no rename to undo.</source>
        <translation>Es gibt keine Umbenennung, die rückgängig gemacht werden kann.</translation>
    </message>
    <message>
        <source>There is no rename to redo.</source>
        <translation>Es gibt keine Umbenennung, die wiederholt werden kann.</translation>
    </message>
    <message>
        <source>There is no interrupted rename to finish.</source>
        <translation>Es gibt keine unterbrochene Umbenennung, die abgeschlossen werden kann.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was renamed.</source>
        <translation>Abgebrochen: Es wurde nichts umbenannt.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2.</source>
        <translation>Abgebrochen: %1 erledigt, insgesamt %2.</translation>
    </message>
    <message>
        <source>Nothing was renamed: every item keeps its name.</source>
        <translation>Es wurde nichts umbenannt: Jedes Element behält seinen Namen.</translation>
    </message>
    <message>
        <source> %1 %2 not.</source>
        <translation> %1 %2 nicht umbenannt.</translation>
    </message>
    <message numerus="yes">
        <source>was</source>
        <translation>
            <numerusform>wurde</numerusform>
            <numerusform>wurden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>were</source>
        <translation>
            <numerusform>wurde</numerusform>
            <numerusform>wurden</numerusform>
        </translation>
    </message>
    <message>
        <source>The interrupted rename is finished: </source>
        <translation>Die unterbrochene Umbenennung ist abgeschlossen: </translation>
    </message>
    <message>
        <source>Nothing was renamed: %1.</source>
        <translation>Es wurde nichts umbenannt: %1.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2. The others keep their names; Undo puts back the names that were changed.</source>
        <translation>Abgebrochen: %1 erledigt, insgesamt %2. Die übrigen behalten ihre Namen; „Rückgängig“ stellt die geänderten Namen wieder her.</translation>
    </message>
    <message>
        <source>%1 could not be renamed back and %2:</source>
        <translation>%1 %2:</translation>
    </message>
    <message numerus="yes">
        <source>keeps its new name</source>
        <translation>
            <numerusform>konnte nicht zurückbenannt werden und behält seinen neuen Namen</numerusform>
            <numerusform>konnten nicht zurückbenannt werden und behalten ihre neuen Namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keep their new names</source>
        <translation>
            <numerusform>konnte nicht zurückbenannt werden und behält seinen neuen Namen</numerusform>
            <numerusform>konnten nicht zurückbenannt werden und behalten ihre neuen Namen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be renamed and %2:</source>
        <translation>%1 %2:</translation>
    </message>
    <message numerus="yes">
        <source>keeps its name</source>
        <translation>
            <numerusform>konnte nicht umbenannt werden und behält seinen Namen</numerusform>
            <numerusform>konnten nicht umbenannt werden und behalten ihre Namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keep their names</source>
        <translation>
            <numerusform>konnte nicht umbenannt werden und behält seinen Namen</numerusform>
            <numerusform>konnten nicht umbenannt werden und behalten ihre Namen</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>In %1:</translation>
    </message>
    <message>
        <source>A rename of %1 was interrupted.</source>
        <translation>Eine Umbenennung wurde unterbrochen (%1).</translation>
    </message>
    <message>
        <source>Quillfern stopped before it had renamed them all. “Undo What Was Done” puts back the names it changed; “Finish Renaming” renames the rest; “Not Now” leaves every item as it is (Edit &gt; Undo Rename can still undo it).</source>
        <translation>Quillfern wurde beendet, bevor alle umbenannt waren. „Bisheriges rückgängig machen“ stellt die geänderten Namen wieder her; „Umbenennung abschließen“ benennt die übrigen um; „Nicht jetzt“ lässt alle Elemente, wie sie sind (mit Bearbeiten &gt; Umbenennung rückgängig machen lässt sie sich auch später noch zurücknehmen).</translation>
    </message>
    <message>
        <source>Undo What Was Done</source>
        <translation>Bisheriges rückgängig machen</translation>
    </message>
    <message>
        <source>Finish Renaming</source>
        <translation>Umbenennung abschließen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Stopped after %1: %2.</source>
        <translation>Angehalten nach %1: %2.</translation>
    </message>
    <message>
        <source>Nothing was undone: a newer rename still stands (batch %1), and renames are undone newest first.</source>
        <translation>Es wurde nichts rückgängig gemacht: Eine neuere Umbenennung besteht noch (Stapel %1), und Umbenennungen werden von der neuesten an rückgängig gemacht.</translation>
    </message>
    <message>
        <source>%1 of them: names the disk cannot hold.</source>
        <translation>%1 davon: Namen, die der Datenträger nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>The disk cannot hold %1 of the new names.</source>
        <translation>Der Datenträger kann %1 der neuen Namen nicht aufnehmen.</translation>
    </message>
</context>
</TS>
