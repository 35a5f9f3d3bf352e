<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>qf::AboutWindow</name>
    <message>
        <source>Development </source>
        <translation>Version de développement </translation>
    </message>
    <message>
        <source>Alpha </source>
        <translation>Alpha </translation>
    </message>
    <message>
        <source>Beta </source>
        <translation>Bêta </translation>
    </message>
    <message>
        <source>A better way to batch-rename</source>
        <translation>Une meilleure façon de renommer</translation>
    </message>
    <message>
        <source>files and folders.</source>
        <translation>fichiers et dossiers par lots.</translation>
    </message>
    <message>
        <source>About Quillfern</source>
        <translation>À propos de Quillfern</translation>
    </message>
    <message>
        <source>Quillfern web site</source>
        <translation>Site web de Quillfern</translation>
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
        <translation>Progression du renommage</translation>
    </message>
    <message>
        <source>How many of the planned items have been renamed</source>
        <translation>Combien des éléments prévus ont déjà été renommés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stops before the next rename; what was renamed can be undone</source>
        <translation>S’arrête avant le prochain renommage ; ce qui a été renommé peut être défait</translation>
    </message>
</context>
<context>
    <name>qf::BatchReportDialog</name>
    <message>
        <source>Not Every Item Was Renamed Back</source>
        <translation>Certains éléments n’ont pas retrouvé leur nom</translation>
    </message>
    <message>
        <source>Not Every Item Was Renamed</source>
        <translation>Certains éléments n’ont pas été renommés</translation>
    </message>
    <message>
        <source>Items not renamed</source>
        <translation>Éléments non renommés</translation>
    </message>
    <message>
        <source>For each folder, every item that was not renamed: its name, the name it was to get and why</source>
        <translation>Pour chaque dossier, chaque élément non renommé : son nom, le nom prévu et la raison</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Puts back the names this rename changed</source>
        <translation>Rétablit les noms que ce renommage a modifiés</translation>
    </message>
</context>
<context>
    <name>qf::FolderScope</name>
    <message>
        <source>Rename listed items only</source>
        <translation>Renommer seulement les éléments listés</translation>
    </message>
    <message>
        <source>Rename items, folders and folder contents</source>
        <translation>Renommer éléments, dossiers et contenu</translation>
    </message>
    <message>
        <source>Rename items and contents but not folders</source>
        <translation>Renommer seulement éléments et contenu</translation>
    </message>
</context>
<context>
    <name>qf::ItemChooser</name>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add Folders</source>
        <translation>Ajouter des dossiers</translation>
    </message>
</context>
<context>
    <name>qf::MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Ajouter des fichiers…</translation>
    </message>
    <message>
        <source>Add Folders…</source>
        <translation>Ajouter des dossiers…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Défaire</translation>
    </message>
    <message>
        <source>Puts back the names the most recent rename changed</source>
        <translation>Rétablit les noms que le dernier renommage a modifiés</translation>
    </message>
    <message>
        <source>Makes the most recently undone rename again</source>
        <translation>Refait le dernier renommage défait</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>About Quillfern...</source>
        <translation>À propos de Quillfern...</translation>
    </message>
    <message>
        <source>&amp;Task</source>
        <translation>&amp;Tâche</translation>
    </message>
    <message>
        <source>Strip Macintosh-Only Characters</source>
        <translation>Supprimer les caractères propres au Macintosh</translation>
    </message>
    <message>
        <source>&amp;Insert File Attribute</source>
        <translation>&amp;Insérer un attribut de fichier</translation>
    </message>
    <message>
        <source>Add to Rules</source>
        <translation>Ajouter aux règles</translation>
    </message>
    <message>
        <source>The tab on show becomes a new rule after the selected one</source>
        <translation>L’onglet affiché devient une nouvelle règle après celle sélectionnée</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Show Rules</source>
        <translation>Afficher les règles</translation>
    </message>
    <message>
        <source>The rules beside the tabs; they stay while there are rules</source>
        <translation>Les règles à côté des onglets ; elles restent tant qu’il y a des règles</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Préréglages</translation>
    </message>
    <message>
        <source>Save Preset As…</source>
        <translation>Enregistrer le préréglage sous…</translation>
    </message>
    <message>
        <source>Saves the rules by name; the sort and the folder scope are not part of a preset</source>
        <translation>Enregistre les règles sous un nom ; le tri et la portée des dossiers ne font pas partie d’un préréglage</translation>
    </message>
    <message>
        <source>Append Preset</source>
        <translation>Ajouter un préréglage à la suite</translation>
    </message>
    <message>
        <source>Rename Preset…</source>
        <translation>Renommer le préréglage…</translation>
    </message>
    <message>
        <source>Delete Preset…</source>
        <translation>Supprimer le préréglage…</translation>
    </message>
    <message>
        <source>Show Presets Folder</source>
        <translation>Afficher le dossier des préréglages</translation>
    </message>
    <message>
        <source>Puts the preset&apos;s rules in place of the rules</source>
        <translation>Remplace les règles par celles du préréglage</translation>
    </message>
    <message>
        <source>Adds the preset&apos;s rules after the rules</source>
        <translation>Ajoute les règles du préréglage après les règles</translation>
    </message>
    <message>
        <source>No Presets</source>
        <translation>Aucun préréglage</translation>
    </message>
    <message>
        <source>Edit Names as Text…</source>
        <translation>Modifier les noms comme texte…</translation>
    </message>
    <message>
        <source>The items&apos; names as text, one per line, to type the new names in</source>
        <translation>Les noms des éléments comme texte, un par ligne, pour y taper les nouveaux noms</translation>
    </message>
</context>
<context>
    <name>qf::NumberRules</name>
    <message>
        <source>Text to replace name with:</source>
        <translation>Texte à la place du nom :</translation>
    </message>
    <message>
        <source>Text to insert after number:</source>
        <translation>Texte après le numéro :</translation>
    </message>
    <message>
        <source>Text to insert before number:</source>
        <translation>Texte avant le numéro :</translation>
    </message>
</context>
<context>
    <name>qf::OperationForms</name>
    <message>
        <source>Remove Leading Spaces</source>
        <translation>Sans espaces au début</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Remove Trailing Spaces</source>
        <translation>Sans espaces à la fin</translation>
    </message>
    <message>
        <source>Keep extensions</source>
        <translation>Garder l’extension</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Text to replace:</source>
        <translation>Texte à remplacer :</translation>
    </message>
    <message>
        <source>Replacement text:</source>
        <translation>Remplacer par :</translation>
    </message>
    <message>
        <source>Replace First Occurrence</source>
        <translation>Remplacer la première occurrence</translation>
    </message>
    <message>
        <source>Replace Last Occurrence</source>
        <translation>Remplacer la dernière occurrence</translation>
    </message>
    <message>
        <source>Replace All Occurrences</source>
        <translation>Remplacer toutes les occurrences</translation>
    </message>
    <message>
        <source>Occurrences to replace</source>
        <translation>Occurrences à remplacer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Text to add before name:</source>
        <translation>Texte avant le nom :</translation>
    </message>
    <message>
        <source>Text to add after name:</source>
        <translation>Texte après le nom :</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Text to remove:</source>
        <translation>Texte à supprimer :</translation>
    </message>
    <message>
        <source>Remove First Occurrence</source>
        <translation>Supprimer la première occurrence</translation>
    </message>
    <message>
        <source>Remove Last Occurrence</source>
        <translation>Supprimer la dernière occurrence</translation>
    </message>
    <message>
        <source>Remove All Occurrences</source>
        <translation>Supprimer toutes les occurrences</translation>
    </message>
    <message>
        <source>Occurrences to remove</source>
        <translation>Occurrences à supprimer</translation>
    </message>
    <message>
        <source>Characters to remove:</source>
        <translation>Caractères à supprimer :</translation>
    </message>
    <message>
        <source>- or -</source>
        <translation>– ou –</translation>
    </message>
    <message>
        <source>Number of characters to remove</source>
        <translation>Nombre de caractères à supprimer</translation>
    </message>
    <message>
        <source>characters starting at position</source>
        <translation>caractères à partir de la position</translation>
    </message>
    <message>
        <source>Starting at position</source>
        <translation>À partir de la position</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Change file name to:</source>
        <translation>Nom de fichier en :</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Aucune modification</translation>
    </message>
    <message>
        <source>all lower case</source>
        <translation>tout en minuscules</translation>
    </message>
    <message>
        <source>ALL UPPER CASE</source>
        <translation>TOUT EN MAJUSCULES</translation>
    </message>
    <message>
        <source>Title Caps</source>
        <translation>Chaque Mot En Majuscule</translation>
    </message>
    <message>
        <source>Initial caps</source>
        <translation>Première lettre en majuscule</translation>
    </message>
    <message>
        <source>Change file extension to:</source>
        <translation>Extension en :</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéroter</translation>
    </message>
    <message>
        <source>Number files beginning with:</source>
        <translation>Numéroter à partir de :</translation>
    </message>
    <message>
        <source>Increment numbering by:</source>
        <translation>Incrément :</translation>
    </message>
    <message>
        <source>Separate numbers with:</source>
        <translation>Séparer les numéros par :</translation>
    </message>
    <message>
        <source>Number of digits</source>
        <translation>Nombre de chiffres</translation>
    </message>
    <message>
        <source>After file name</source>
        <translation>Après le nom de fichier</translation>
    </message>
    <message>
        <source>Before file name</source>
        <translation>Avant le nom de fichier</translation>
    </message>
    <message>
        <source>Number placement</source>
        <translation>Position du numéro</translation>
    </message>
    <message>
        <source>Add numbers to name</source>
        <translation>Ajouter le numéro au nom</translation>
    </message>
    <message>
        <source>Remove numbers first</source>
        <translation>Supprimer d’abord les chiffres</translation>
    </message>
    <message>
        <source>Replace entire name</source>
        <translation>Remplacer tout le nom</translation>
    </message>
    <message>
        <source>Replace name</source>
        <translation>Remplacer le nom</translation>
    </message>
    <message>
        <source>Numbering mode</source>
        <translation>Mode de numérotation</translation>
    </message>
    <message>
        <source>Start over in Folders</source>
        <translation>Recommencer dans les dossiers</translation>
    </message>
</context>
<context>
    <name>qf::OperationTabs</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>qf::Operations</name>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Prefix/Suffix</source>
        <translation>Préfixe/suffixe</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Strip Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>Change Case</source>
        <translation>Casse</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéroter</translation>
    </message>
</context>
<context>
    <name>qf::PatternReplacer</name>
    <message>
        <source>the regular expression needs too many steps</source>
        <translation>l’expression régulière demande trop d’étapes</translation>
    </message>
    <message>
        <source>%1 at position %2</source>
        <translation>%1 à la position %2</translation>
    </message>
    <message>
        <source>the regular expression does not compile with the tags&apos; values: %1</source>
        <translation>l’expression régulière n’est pas valide avec les valeurs des attributs : %1</translation>
    </message>
    <message>
        <source>the regular expression is not valid at position %1 (the engine says: %2)</source>
        <translation>l’expression régulière n’est pas valide à la position %1 (le moteur indique : %2)</translation>
    </message>
</context>
<context>
    <name>qf::PreferencesWindow</name>
    <message>
        <source>Quillfern Preferences</source>
        <translation>Préférences de Quillfern</translation>
    </message>
    <message>
        <source>For each tab below, select your preferred default values. Each time you open Quillfern, these values will be pre-selected. If you prefer to have Quillfern remember your most recent selections, check the &quot;Use most recent settings&quot; box.</source>
        <translation>Pour chaque onglet ci-dessous, choisissez vos valeurs par défaut. Elles seront présélectionnées à chaque ouverture de Quillfern. Pour que Quillfern retienne plutôt vos derniers choix, cochez « Utiliser les derniers choix ».</translation>
    </message>
    <message>
        <source>Use Most Recent Selections</source>
        <translation>Utiliser les derniers choix</translation>
    </message>
    <message>
        <source>Default tab:</source>
        <translation>Onglet au démarrage :</translation>
    </message>
    <message>
        <source>Defaults of each tab</source>
        <translation>Valeurs par défaut de chaque onglet</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Check for Quillfern Updates</source>
        <translation>Rechercher les mises à jour de Quillfern</translation>
    </message>
    <message>
        <source>Updates come with your system&apos;s packages.</source>
        <translation>Les mises à jour arrivent avec les paquets de votre système.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>le nom reste inchangé</translation>
    </message>
    <message>
        <source>%1, cannot be renamed</source>
        <translation>%1, ne peut pas être renommé</translation>
    </message>
    <message>
        <source>%1, unchanged</source>
        <translation>%1, inchangé</translation>
    </message>
    <message>
        <source>%1, not renamed</source>
        <translation>%1, non renommé</translation>
    </message>
    <message>
        <source>Not checked yet: whether it can be renamed is being found out</source>
        <translation>Pas encore vérifié : on cherche encore s’il peut être renommé</translation>
    </message>
    <message>
        <source>%1, not checked yet</source>
        <translation>%1, pas encore vérifié</translation>
    </message>
</context>
<context>
    <name>qf::RenameReasons</name>
    <message>
        <source>“%1”</source>
        <comment>a name quoted in a reason</comment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>renamed</source>
        <translation>renommé</translation>
    </message>
    <message>
        <source>%1 is not a valid name</source>
        <translation>%1 n’est pas un nom valide</translation>
    </message>
    <message>
        <source>an item named %1 already exists</source>
        <translation>un élément nommé %1 existe déjà</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the item no longer exists</source>
        <translation>l’élément n’existe plus</translation>
    </message>
    <message>
        <source>the current name is not valid UTF-8, so it cannot be renamed safely</source>
        <translation>le nom actuel n’est pas de l’UTF-8 valide et ne peut donc pas être renommé sans risque</translation>
    </message>
    <message>
        <source>this disk cannot rename the item without risk of replacing another</source>
        <translation>ce disque ne peut pas renommer l’élément sans risquer d’en remplacer un autre</translation>
    </message>
    <message>
        <source>this disk cannot rename a folder without risk of replacing another item</source>
        <translation>ce disque ne peut pas renommer un dossier sans risquer de remplacer un autre élément</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the disk does not allow the name %1</source>
        <translation>le disque n’accepte pas le nom %1</translation>
    </message>
    <message>
        <source>the item is in use</source>
        <translation>l’élément est en cours d’utilisation</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the rename failed</source>
        <translation>le renommage a échoué</translation>
    </message>
    <message>
        <source>an earlier item of this batch is renamed to %1</source>
        <translation>un élément précédent de ce lot reçoit déjà le nom %1</translation>
    </message>
    <message>
        <source>the item is listed twice; the earlier row renames it</source>
        <translation>l’élément figure deux fois ; la ligne précédente le renomme</translation>
    </message>
    <message>
        <source>names starting with a dot are not renamed</source>
        <translation>les noms commençant par un point ne sont pas renommés</translation>
    </message>
    <message>
        <source>the new name would be empty</source>
        <translation>le nouveau nom serait vide</translation>
    </message>
    <message>
        <source>the item was renamed, moved or deleted since</source>
        <translation>l’élément a été renommé, déplacé ou supprimé depuis</translation>
    </message>
    <message>
        <source>the folder keeps its name: only its contents are renamed</source>
        <translation>le dossier garde son nom : seul son contenu est renommé</translation>
    </message>
    <message>
        <source>permission denied: the folder %1 cannot be changed</source>
        <translation>permission refusée : le dossier %1 ne peut pas être modifié</translation>
    </message>
    <message>
        <source>permission denied: the item is locked against changes</source>
        <translation>permission refusée : l’élément est verrouillé contre les modifications</translation>
    </message>
    <message>
        <source>permission denied: in the folder %1 only an item&apos;s owner can rename it</source>
        <translation>permission refusée : dans le dossier %1, seul le propriétaire d’un élément peut le renommer</translation>
    </message>
    <message>
        <source>the name %1 was taken meanwhile</source>
        <translation>le nom %1 a été pris entre-temps</translation>
    </message>
    <message>
        <source>this disk&apos;s driver loses the contents of a renamed folder, so no folder is renamed on it</source>
        <translation>le pilote de ce disque perd le contenu d’un dossier renommé, aucun dossier n’y est donc renommé</translation>
    </message>
    <message>
        <source>%1 cannot be used on this disk</source>
        <translation>%1 ne peut pas être utilisé sur ce disque</translation>
    </message>
    <message>
        <source>the character %1</source>
        <translation>le caractère %1</translation>
    </message>
    <message>
        <source>the control character U+%1</source>
        <translation>le caractère de contrôle U+%1</translation>
    </message>
    <message>
        <source>a name ending in a dot</source>
        <translation>un nom qui se termine par un point</translation>
    </message>
    <message>
        <source>a name ending in a space</source>
        <translation>un nom qui se termine par une espace</translation>
    </message>
    <message>
        <source>%1 is the name of a device</source>
        <translation>%1 est le nom d’un périphérique</translation>
    </message>
    <message>
        <source>a name longer than 255 UTF-16 units</source>
        <translation>un nom de plus de 255 unités UTF-16</translation>
    </message>
    <message>
        <source>%1 cannot be used on this disk (%2): %3</source>
        <translation>%1 ne peut pas être utilisé sur ce disque (%2) : %3</translation>
    </message>
</context>
<context>
    <name>qf::RenameSession</name>
    <message>
        <source>its line is empty</source>
        <translation>sa ligne est vide</translation>
    </message>
    <message numerus="yes">
        <source>%1 lines for %2</source>
        <translation>
            <numerusform>%1 ligne pour %2</numerusform>
            <numerusform>%1 lignes pour %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qf::RenameWindow</name>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Remove all files from the list below.</source>
        <translation>Retire tous les fichiers de la liste ci-dessous.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name (natural)</source>
        <translation>Nom (naturel)</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Trier par ordre croissant</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Trier par ordre décroissant</translation>
    </message>
    <message>
        <source>Folder scope</source>
        <translation>Portée dans les dossiers</translation>
    </message>
    <message>
        <source>Items to be renamed:</source>
        <translation>Éléments à renommer :</translation>
    </message>
    <message>
        <source>Drop files and folders here, or choose File &gt; Add Files…</source>
        <translation>Déposez ici des fichiers et des dossiers, ou choisissez Fichier &gt; Ajouter des fichiers…</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu :</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Renommage en cours</translation>
    </message>
    <message>
        <source>Updating the preview</source>
        <translation>Mise à jour de l’aperçu</translation>
    </message>
    <message>
        <source>These settings will result in duplicate file names. Some files will not be renamed.</source>
        <translation>Ces réglages donnent des noms de fichiers en double. Certains fichiers ne seront pas renommés.</translation>
    </message>
    <message>
        <source>One name is left as it is: %1.</source>
        <translation>Un nom reste inchangé : %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n names are left as they are: %1.</source>
        <translation>
            <numerusform>%n nom reste inchangé : %1.</numerusform>
            <numerusform>%n noms restent inchangés : %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>How many items cannot be renamed, and what happens inside listed folders</source>
        <translation>Combien d’éléments ne peuvent pas être renommés, et ce qui se passe dans les dossiers listés</translation>
    </message>
    <message>
        <source>What the last rename, undo or redo did</source>
        <translation>Ce qu’ont fait le dernier renommage, défait ou refait</translation>
    </message>
    <message>
        <source>Steps of the selected item</source>
        <translation>Étapes de l’élément sélectionné</translation>
    </message>
    <message>
        <source>The selected item&apos;s name after each rule, the last being its new name</source>
        <translation>Le nom de l’élément sélectionné après chaque règle ; le dernier est son nouveau nom</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Preset name (the rules only: the sort and the folder scope are not part of a preset):</source>
        <translation>Nom du préréglage (les règles seules : le tri et la portée des dossiers n’en font pas partie) :</translation>
    </message>
    <message>
        <source>A preset named “%1” exists. Replace it?</source>
        <translation>Un préréglage nommé « %1 » existe. Le remplacer ?</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Charger le préréglage</translation>
    </message>
    <message>
        <source>There are no presets of your own.</source>
        <translation>Vous n’avez aucun préréglage à vous.</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Supprimer le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>New names, one per line</source>
        <translation>Nouveaux noms, un par ligne</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The list keeps its order while the names are edited.</source>
        <translation>La liste garde son ordre pendant que les noms sont modifiés.</translation>
    </message>
    <message>
        <source>%1: each item needs its line.</source>
        <translation>%1 : chaque élément a besoin de sa ligne.</translation>
    </message>
</context>
<context>
    <name>qf::RulesPanel</name>
    <message>
        <source>Rules:</source>
        <translation>Règles :</translation>
    </message>
    <message>
        <source>Run in order on every item, each on the name the one before gave. Space switches a rule off and on; Ctrl+Z undoes the last change of the rules.</source>
        <translation>S’appliquent dans l’ordre à chaque élément, chacune au nom donné par la précédente. Espace désactive et réactive une règle ; Ctrl+Z défait la dernière modification des règles.</translation>
    </message>
    <message>
        <source>&amp;Rules:</source>
        <translation>&amp;Règles :</translation>
    </message>
    <message>
        <source>Add to Rules</source>
        <translation>Ajouter aux règles</translation>
    </message>
    <message>
        <source>The tab on show becomes a new rule after the selected one</source>
        <translation>L’onglet affiché devient une nouvelle règle après celle sélectionnée</translation>
    </message>
    <message>
        <source>Remove Rule</source>
        <translation>Retirer la règle</translation>
    </message>
    <message>
        <source>Removes the selected rule</source>
        <translation>Retire la règle sélectionnée</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>The selected rule runs earlier</source>
        <translation>La règle sélectionnée s’applique plus tôt</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>The selected rule runs later</source>
        <translation>La règle sélectionnée s’applique plus tard</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Renames the items through all the rules, as one batch that one undo puts back</source>
        <translation>Renomme les éléments par toutes les règles, en un seul lot que l’on défait d’un seul coup</translation>
    </message>
    <message>
        <source>%1 (needs a newer Quillfern)</source>
        <translation>%1 (demande un Quillfern plus récent)</translation>
    </message>
    <message>
        <source>%1 (a popup row out of range)</source>
        <translation>%1 (une ligne de menu hors limites)</translation>
    </message>
    <message>
        <source>%1 (waits for its fields)</source>
        <translation>%1 (attend ses champs)</translation>
    </message>
    <message>
        <source>%1 (not understood)</source>
        <translation>%1 (non comprise)</translation>
    </message>
    <message>
        <source>These rules cannot be kept for the next start: %1</source>
        <translation>Ces règles ne peuvent pas être gardées pour le prochain démarrage : %1</translation>
    </message>
</context>
<context>
    <name>qf::Tags</name>
    <message>
        <source>File Size (bytes)</source>
        <translation>Taille du fichier (octets)</translation>
    </message>
    <message>
        <source>File Size (kilobytes)</source>
        <translation>Taille du fichier (kilo-octets)</translation>
    </message>
    <message>
        <source>File Size (megabytes)</source>
        <translation>Taille du fichier (mégaoctets)</translation>
    </message>
    <message>
        <source>File Size (gigabytes)</source>
        <translation>Taille du fichier (gigaoctets)</translation>
    </message>
    <message>
        <source>Creation Date-Long</source>
        <translation>Date de création (longue)</translation>
    </message>
    <message>
        <source>Creation Date-Year</source>
        <translation>Date de création (année)</translation>
    </message>
    <message>
        <source>Creation Date-Month</source>
        <translation>Date de création (mois)</translation>
    </message>
    <message>
        <source>Creation Date-Day</source>
        <translation>Date de création (jour)</translation>
    </message>
    <message>
        <source>Create Time-Hour</source>
        <translation>Heure de création (heures)</translation>
    </message>
    <message>
        <source>Create Time-Minute</source>
        <translation>Heure de création (minutes)</translation>
    </message>
    <message>
        <source>Create Time-Second</source>
        <translation>Heure de création (secondes)</translation>
    </message>
    <message>
        <source>Modification Date-Long</source>
        <translation>Date de modification (longue)</translation>
    </message>
    <message>
        <source>Modification Date-Year</source>
        <translation>Date de modification (année)</translation>
    </message>
    <message>
        <source>Modification Date-Month</source>
        <translation>Date de modification (mois)</translation>
    </message>
    <message>
        <source>Modification Date-Day</source>
        <translation>Date de modification (jour)</translation>
    </message>
    <message>
        <source>Modification Time-Hour</source>
        <translation>Heure de modification (heures)</translation>
    </message>
    <message>
        <source>Modification Time-Minute</source>
        <translation>Heure de modification (minutes)</translation>
    </message>
    <message>
        <source>Modification Time-Second</source>
        <translation>Heure de modification (secondes)</translation>
    </message>
    <message>
        <source>Capture Date-Long</source>
        <translation>Date de prise de vue (longue)</translation>
    </message>
    <message>
        <source>Capture Date-Year</source>
        <translation>Date de prise de vue (année)</translation>
    </message>
    <message>
        <source>Capture Date-Month</source>
        <translation>Date de prise de vue (mois)</translation>
    </message>
    <message>
        <source>Capture Date-Day</source>
        <translation>Date de prise de vue (jour)</translation>
    </message>
    <message>
        <source>Capture Time-Hour</source>
        <translation>Heure de prise de vue (heures)</translation>
    </message>
    <message>
        <source>Capture Time-Minute</source>
        <translation>Heure de prise de vue (minutes)</translation>
    </message>
    <message>
        <source>Capture Time-Second</source>
        <translation>Heure de prise de vue (secondes)</translation>
    </message>
    <message>
        <source>The date and time the photo was taken, from its Exif data, or the video recorded, from its container; a file without them gives its creation date.</source>
        <translation>La date et l’heure de la prise de vue : d’une photo, selon ses données Exif, d’une vidéo, selon son conteneur ; un fichier qui ne les donne pas donne sa date de création.</translation>
    </message>
    <message>
        <source>Camera Make</source>
        <translation>Marque de l’appareil</translation>
    </message>
    <message>
        <source>no camera make in its Exif data</source>
        <translation>pas de marque d’appareil dans ses données Exif</translation>
    </message>
    <message>
        <source>Camera Model</source>
        <translation>Modèle de l’appareil</translation>
    </message>
    <message>
        <source>no camera model in its Exif data</source>
        <translation>pas de modèle d’appareil dans ses données Exif</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>no lens in its Exif data</source>
        <translation>pas d’objectif dans ses données Exif</translation>
    </message>
    <message>
        <source>ISO Speed</source>
        <translation>Sensibilité ISO</translation>
    </message>
    <message>
        <source>no ISO speed in its Exif data</source>
        <translation>pas de sensibilité ISO dans ses données Exif</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>no focal length in its Exif data</source>
        <translation>pas de focale dans ses données Exif</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>no aperture in its Exif data</source>
        <translation>pas d’ouverture dans ses données Exif</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Temps de pose</translation>
    </message>
    <message>
        <source>no exposure time in its Exif data</source>
        <translation>pas de temps de pose dans ses données Exif</translation>
    </message>
    <message>
        <source>Width (pixels)</source>
        <translation>Largeur (pixels)</translation>
    </message>
    <message>
        <source>its picture size could not be read</source>
        <translation>sa taille d’image n’a pas pu être lue</translation>
    </message>
    <message>
        <source>Height (pixels)</source>
        <translation>Hauteur (pixels)</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>no artist in its tags</source>
        <translation>pas d’artiste dans ses étiquettes</translation>
    </message>
    <message>
        <source>Album Artist</source>
        <translation>Artiste de l’album</translation>
    </message>
    <message>
        <source>no album artist in its tags</source>
        <translation>pas d’artiste de l’album dans ses étiquettes</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>no album in its tags</source>
        <translation>pas d’album dans ses étiquettes</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>no title in its tags</source>
        <translation>pas de titre dans ses étiquettes</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>Numéro de piste</translation>
    </message>
    <message>
        <source>no track number in its tags</source>
        <translation>pas de numéro de piste dans ses étiquettes</translation>
    </message>
    <message>
        <source>Track Number (two digits)</source>
        <translation>Numéro de piste (deux chiffres)</translation>
    </message>
    <message>
        <source>Disc Number</source>
        <translation>Numéro de disque</translation>
    </message>
    <message>
        <source>no disc number in its tags</source>
        <translation>pas de numéro de disque dans ses étiquettes</translation>
    </message>
    <message>
        <source>Disc Number (two digits)</source>
        <translation>Numéro de disque (deux chiffres)</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>no year in its tags</source>
        <translation>pas d’année dans ses étiquettes</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>no genre in its tags</source>
        <translation>pas de genre dans ses étiquettes</translation>
    </message>
    <message>
        <source>Duration (minutes-seconds)</source>
        <translation>Durée (minutes-secondes)</translation>
    </message>
    <message>
        <source>its duration could not be read</source>
        <translation>sa durée n’a pas pu être lue</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>it has no folder with a name</source>
        <translation>il n’est dans aucun dossier qui ait un nom</translation>
    </message>
    <message>
        <source>Content Digest (SHA-256, 8 digits)</source>
        <translation>Empreinte du contenu (SHA-256, 8 chiffres)</translation>
    </message>
    <message>
        <source>its content could not be read</source>
        <translation>son contenu n’a pas pu être lu</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>qf::UpdateAvailableWindow</name>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>A new version of Quillfern is available!</source>
        <translation>Une nouvelle version de Quillfern est disponible !</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>If you click &quot;Download Now&quot;, Quillfern will quit before downloading the update.</source>
        <translation>Si vous cliquez sur « Télécharger », Quillfern se fermera avant de télécharger la mise à jour.</translation>
    </message>
    <message>
        <source>Remind Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>Ignore Update</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>qf::VersionDocument</name>
    <message>
        <source>You are currently using version %1, the new version is %2.</source>
        <translation>Vous utilisez la version %1 ; la nouvelle version est la %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>Nouveautés de la version %1 :</translation>
    </message>
</context>
<context>
    <name>qf::batch</name>
    <message>
        <source>the journals&apos; folder cannot be locked (%1: %2)</source>
        <translation>le dossier des journaux ne peut pas être verrouillé (%1 : %2)</translation>
    </message>
    <message>
        <source>another rename batch is running</source>
        <translation>un autre lot de renommage est en cours</translation>
    </message>
    <message>
        <source>cannot create the folder of the journal, %1</source>
        <translation>impossible de créer le dossier du journal, %1</translation>
    </message>
    <message>
        <source>the journal of the batch cannot be written (%1), so the batch stopped; what was renamed can be undone</source>
        <translation>le journal du lot ne peut pas être écrit (%1), le lot s’est donc arrêté ; ce qui a été renommé peut être défait</translation>
    </message>
    <message>
        <source>cannot write the journal %1: %2</source>
        <translation>impossible d’écrire le journal %1 : %2</translation>
    </message>
    <message>
        <source>the journal of the batch cannot be written (%1), so nothing was renamed</source>
        <translation>le journal du lot ne peut pas être écrit (%1), rien n’a donc été renommé</translation>
    </message>
    <message>
        <source>the end of the batch could not be written to its journal (%1)</source>
        <translation>la fin du lot n’a pas pu être écrite dans son journal (%1)</translation>
    </message>
    <message>
        <source>cannot make the journal&apos;s folder durable</source>
        <translation>impossible d’enregistrer durablement le dossier du journal</translation>
    </message>
    <message>
        <source>cannot make the journal durable</source>
        <translation>impossible d’enregistrer durablement le journal</translation>
    </message>
</context>
<context>
    <name>qf::cli</name>
    <message>
        <source>option %1 takes no value</source>
        <translation>l’option %1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>--undo, --redo, --finish and --history go alone</source>
        <translation>--undo, --redo, --finish et --history s’emploient seules</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l’option %1 demande une valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>option --settings needs a file name</source>
        <translation>l’option --settings demande un nom de fichier</translation>
    </message>
    <message>
        <source>option --set needs FIELD=VALUE, got &quot;%1&quot;</source>
        <translation>l’option --set demande FIELD=VALUE, reçu : &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown settings field &quot;%1&quot; (see --help for the field names)</source>
        <translation>champ de réglages inconnu &quot;%1&quot; (voir --help pour les noms des champs)</translation>
    </message>
    <message>
        <source>--tab must be a number from 0 to %1 or an operation&apos;s name (%2), got &quot;%3&quot;</source>
        <translation>--tab doit être un nombre de 0 à %1 ou le nom d’une opération (%2), reçu : &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--tab must be a number from 0 to %1, got &quot;%2&quot;</source>
        <translation>--tab doit être un nombre de 0 à %1, reçu : &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--scope must be 0, 1 or 2, got &quot;%1&quot;</source>
        <translation>--scope doit valoir 0, 1 ou 2, reçu : &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--sort must be name, natural, created, modified, size or type, got &quot;%1&quot;</source>
        <translation>--sort doit valoir name, natural, created, modified, size ou type, reçu : &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--descending needs --sort</source>
        <translation>--descending demande --sort</translation>
    </message>
    <message>
        <source>--undo, --redo, --finish and --history take no PATH and no --apply</source>
        <translation>--undo, --redo, --finish et --history ne prennent ni PATH ni --apply</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>aucun fichier ni dossier indiqué</translation>
    </message>
    <message>
        <source>cannot read the settings file %1: %2</source>
        <translation>impossible de lire le fichier de réglages %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a Quillfern preferences file (its first line is neither &quot;Quillfern Preference version 1.1&quot; nor &quot;... version 1.0&quot;)</source>
        <translation>%1 n’est pas un fichier de préférences de Quillfern (sa première ligne n’est ni &quot;Quillfern Preference version 1.1&quot; ni &quot;... version 1.0&quot;)</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n’existe pas</translation>
    </message>
    <message>
        <source> to </source>
        <translation> en </translation>
    </message>
    <message>
        <source>cannot rename</source>
        <translation>impossible de renommer</translation>
    </message>
    <message>
        <source>there is no interrupted batch to finish</source>
        <translation>il n’y a aucun lot interrompu à terminer</translation>
    </message>
    <message>
        <source>cannot undo the rename of</source>
        <translation>impossible de défaire le renommage de</translation>
    </message>
    <message>
        <source>there is no batch to undo</source>
        <translation>il n’y a aucun lot à défaire</translation>
    </message>
    <message>
        <source>there is no undone batch to redo</source>
        <translation>il n’y a aucun lot défait à refaire</translation>
    </message>
    <message>
        <source>Usage: quillfern-cli [OPTION]... [--] PATH...
Shows the new names one rename operation of Quillfern gives the files and folders
PATH... (in this order, repeats allowed), or renames them on disk with --apply.

Options named for what they do; each sets the fields in brackets, applied in
order with --set. The tab follows from the option; options of two tabs in one
call are a usage error.

</source>
        <translation>Utilisation : quillfern-cli [OPTION]... [--] PATH...
Affiche les nouveaux noms qu’une opération de renommage de Quillfern donne aux
fichiers et dossiers PATH... (dans cet ordre, répétitions permises), ou les
renomme sur le disque avec --apply.

Options nommées d’après leur effet ; chacune règle les champs entre crochets,
appliqués dans l’ordre avec les --set. L’onglet découle de l’option ; des
options de deux onglets dans un même appel sont une erreur d’utilisation.

</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more.</source>
        <translation>Pour en savoir plus, essayez &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>the settings&apos; defaultTab is %1; give --tab 0 to %2</source>
        <translation>le champ defaultTab des réglages vaut %1 ; indiquez --tab 0 à %2</translation>
    </message>
    <message>
        <source>the settings&apos; renameOptionsPref is %1; give --scope 0, 1 or 2</source>
        <translation>le champ renameOptionsPref des réglages vaut %1 ; indiquez --scope 0, 1 ou 2</translation>
    </message>
    <message>
        <source>the regular expression %1 does not compile: %2</source>
        <translation>l’expression régulière %1 n’est pas valide : %2</translation>
    </message>
    <message>
        <source>: cannot rename </source>
        <translation> : impossible de renommer </translation>
    </message>
    <message>
        <source>: no new name for </source>
        <translation> : pas de nouveau nom pour </translation>
    </message>
    <message>
        <source>These settings will result in duplicate file names. Some files will not be renamed.</source>
        <translation>Ces réglages donnent des noms de fichiers en double. Certains fichiers ne seront pas renommés.</translation>
    </message>
    <message>
        <source>: would not rename </source>
        <translation> : ne renommerait pas </translation>
    </message>
    <message>
        <source>Replace: the text to find [oldTextPref]</source>
        <translation>Remplacer : le texte à chercher [oldTextPref]</translation>
    </message>
    <message>
        <source>Replace: the text put in its place [newTextPref]</source>
        <translation>Remplacer : le texte mis à sa place [newTextPref]</translation>
    </message>
    <message>
        <source>Replace, Remove: the first occurrence only
[replaceOptionPref or removeOptionPref 0]</source>
        <translation>Remplacer, Supprimer : la première occurrence seule
[replaceOptionPref ou removeOptionPref 0]</translation>
    </message>
    <message>
        <source>Replace, Remove: the last occurrence only [... 1]</source>
        <translation>Remplacer, Supprimer : la dernière occurrence seule
[... 1]</translation>
    </message>
    <message>
        <source>Replace, Remove: every occurrence [... 2]</source>
        <translation>Remplacer, Supprimer : toutes les occurrences [... 2]</translation>
    </message>
    <message>
        <source>Remove: the text to remove [removeFieldPref]</source>
        <translation>Supprimer : le texte à supprimer [removeFieldPref]</translation>
    </message>
    <message>
        <source>Prefix/Suffix: text put before the name [addBeforePref]</source>
        <translation>Préfixe/suffixe : texte mis avant le nom
[addBeforePref]</translation>
    </message>
    <message>
        <source>Prefix/Suffix: text put after the name [addAfterPref]</source>
        <translation>Préfixe/suffixe : texte mis après le nom [addAfterPref]</translation>
    </message>
    <message>
        <source>Strip Characters: remove every one of CHARS
[stripFieldPref]</source>
        <translation>Caractères : ôter chacun des caractères
de CHARS [stripFieldPref]</translation>
    </message>
    <message>
        <source>Strip Characters: remove LEN characters from position
POS, 1 being the first [stripStartPref, stripLengthPref;
stripFieldPref emptied]</source>
        <translation>Caractères : ôter LEN caractères à partir de
la position POS, 1 étant la première [stripStartPref,
stripLengthPref ; stripFieldPref vidé]</translation>
    </message>
    <message>
        <source>Change Case: lower, upper, title, initial or none
[nameCasePref]</source>
        <translation>Casse : lower, upper, title, initial ou none
[nameCasePref]</translation>
    </message>
    <message>
        <source>Change Case of the extension: lower, upper, initial or
none [extensionCasePref]</source>
        <translation>Casse de l’extension : lower, upper, initial ou none
[extensionCasePref]</translation>
    </message>
    <message>
        <source>Number: the first number and the step, 1 when not given
[startNumPref, incrementNumPref]</source>
        <translation>Numéroter : le premier numéro et le pas, 1 s’il manque
[startNumPref, incrementNumPref]</translation>
    </message>
    <message>
        <source>Number: at least N digits, 1 to 4 [digitsMenuPref]</source>
        <translation>Numéroter : au moins N chiffres, de 1 à 4
[digitsMenuPref]</translation>
    </message>
    <message>
        <source>Number: the text between name and number
[preceedFieldPref]</source>
        <translation>Numéroter : le texte entre le nom et le numéro
[preceedFieldPref]</translation>
    </message>
    <message>
        <source>Number: the number before the name [placementPref 1]</source>
        <translation>Numéroter : le numéro avant le nom [placementPref 1]</translation>
    </message>
    <message>
        <source>Number: the number in place of the name
[removeNumbersFirstPref 2]</source>
        <translation>Numéroter : le numéro à la place du nom
[removeNumbersFirstPref 2]</translation>
    </message>
    <message>
        <source>Number: first remove the digits of the name
[removeNumbersFirstPref 1]</source>
        <translation>Numéroter : ôter d’abord les chiffres du nom
[removeNumbersFirstPref 1]</translation>
    </message>
    <message>
        <source>keep leading and trailing spaces: the tab&apos;s two
&quot;Remove ... Spaces&quot; fields false</source>
        <translation>garder les espaces au début et à la fin : les deux
champs &quot;Remove ... Spaces&quot; de l’onglet à false</translation>
    </message>
    <message>
        <source>treat the extension as part of the name (Prefix/Suffix,
Strip Characters, Number) [suffixUseExtensionPref,
stripKeepExtensionsPref or numberUseExtensionsPref false]</source>
        <translation>traiter l’extension comme partie du nom (Préfixe/suffixe,
Caractères, Numéroter) [suffixUseExtensionPref,
stripKeepExtensionsPref ou numberUseExtensionsPref false]</translation>
    </message>
    <message>
        <source>rename folders and their contents, at every depth
(--scope 1)</source>
        <translation>renommer les dossiers et leur contenu, à toute
profondeur (--scope 1)</translation>
    </message>
    <message>
        <source>rename the contents of folders, not the folders
(--scope 2)</source>
        <translation>renommer le contenu des dossiers, pas les dossiers
(--scope 2)</translation>
    </message>
    <message>
        <source>--strip-at takes POS:LEN, two whole numbers, got %1</source>
        <translation>--strip-at prend POS:LEN, deux nombres entiers, reçu : %1</translation>
    </message>
    <message>
        <source>--strip-at takes POS and LEN from 1 to %1 (1 is the first character), got %2</source>
        <translation>--strip-at prend POS et LEN de 1 à %1 (1 est le premier caractère), reçu : %2</translation>
    </message>
    <message>
        <source>--number takes START and STEP from 0 to %1, got %2</source>
        <translation>--number prend START et STEP de 0 à %1, reçu : %2</translation>
    </message>
    <message>
        <source>--number takes START or START:STEP, whole numbers, got %1</source>
        <translation>--number prend START ou START:STEP, des nombres entiers, reçu : %1</translation>
    </message>
    <message>
        <source>--digits takes 1 to %1, got %2</source>
        <translation>--digits prend de 1 à %1, reçu : %2</translation>
    </message>
    <message>
        <source>%1 takes %2, got %3</source>
        <translation>%1 prend %2, reçu : %3</translation>
    </message>
    <message>
        <source>lower, upper, title, initial or none</source>
        <translation>lower, upper, title, initial ou none</translation>
    </message>
    <message>
        <source>lower, upper, initial or none</source>
        <translation>lower, upper, initial ou none</translation>
    </message>
    <message>
        <source>%1 belongs to the %2 tab, but --tab says %3</source>
        <translation>%1 appartient à l’onglet %2, mais --tab indique %3</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4) belong to different tabs; one call runs one operation</source>
        <translation>%1 (%2) et %3 (%4) appartiennent à des onglets différents ; un appel exécute une seule opération</translation>
    </message>
    <message>
        <source>%1 and %2 contradict each other</source>
        <translation>%1 et %2 se contredisent</translation>
    </message>
    <message>
        <source>%1 means --scope %2, but --scope says %3</source>
        <translation>%1 signifie --scope %2, mais --scope indique %3</translation>
    </message>
    <message>
        <source>%1 acts on the tab in use: give --tab or an operation&apos;s option such as --find</source>
        <translation>%1 agit sur l’onglet utilisé : indiquez --tab ou l’option d’une opération, comme --find</translation>
    </message>
    <message>
        <source>%1 has no meaning on the %2 tab</source>
        <translation>%1 n’a pas de sens sur l’onglet %2</translation>
    </message>
    <message>
        <source>%1 is given twice with different values</source>
        <translation>%1 est indiqué deux fois avec des valeurs différentes</translation>
    </message>
    <message>
        <source>--set %1=%2: %1 is a row of its popup, 0 to %3</source>
        <translation>--set %1=%2 : %1 est une ligne de son menu déroulant, de 0 à %3</translation>
    </message>
    <message>
        <source>
Output and help:
</source>
        <translation>
Sortie et aide :
</translation>
    </message>
    <message>
        <source>print &quot;old -&gt; new&quot; (paths) for every rename made or
previewed, one per line in place of the plain rows</source>
        <translation>écrire &quot;ancien -&gt; nouveau&quot; (chemins) pour chaque
renommage fait ou prévu, un par ligne au lieu des
lignes simples</translation>
    </message>
    <message>
        <source>end every output row with NUL instead of a line feed</source>
        <translation>terminer chaque ligne de sortie par NUL au lieu d’un
saut de ligne</translation>
    </message>
    <message>
        <source>short for --help and --version</source>
        <translation>raccourcis de --help et --version</translation>
    </message>
    <message>
        <source>there is no such batch to undo</source>
        <translation>il n’y a aucun lot de ce numéro à défaire</translation>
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
Options dans les termes des réglages :
  --settings FILE     partir des réglages de FILE (un fichier de préférences de
                      Quillfern, version 1.0 ou 1.1) ; sans elle, des valeurs
                      par défaut d’un premier lancement. Aucun autre fichier
                      de préférences n’est lu, et aucun n’est jamais écrit.
  --set FIELD=VALUE   puis régler un champ des réglages ; VALUE est lu comme
                      la ligne du champ dans le fichier : un texte en entier,
                      un entier d’après son nombre initial (2.9 donne 2, abc
                      donne 0), un booléen vrai exactement s’il vaut &quot;true&quot;,
                      quelle que soit la casse. Répétable, appliqué dans
                      l’ordre. Une ligne qu’un menu déroulant n’a pas
                      (nameCasePref=9) est une erreur d’utilisation.
  --tab N             l’opération : 0 Remplacer, 1 Préfixe/suffixe,
                      2 Supprimer, 3 Caractères, 4 Casse,
                      5 Numéroter ; par défaut : le champ defaultTab
  --tab NAME          la même par son nom : replace, prefix-suffix, remove,
                      strip, case, number
  --scope N           la portée dans les dossiers : 0 renommer seulement les
                      éléments listés, 1 renommer éléments, dossiers et leur
                      contenu, 2 renommer éléments et contenu, pas les
                      dossiers ; par défaut : renameOptionsPref
  --sort KEY          trier d’abord les éléments : name, created, modified,
                      size, type ou natural (les nombres des noms lus comme
                      des nombres : a2 avant a10 ; lettres sans égard à la
                      casse)
  --descending        avec --sort : l’ordre décroissant (la plus grande clé
                      d’abord)
  --apply             renommer sur le disque ; sans elle, seulement l’aperçu
  --undo              défaire le lot le plus récent encore en vigueur (de la
                      fenêtre ou de la ligne de commande) ; défaire et
                      refaire vont et viennent comme dans un éditeur
  --undo=N            défaire le lot N (aussi --undo N), ou ce qu’il en reste
                      s’il a été défait en partie, si aucun lot plus
                      récent n’est encore en vigueur
  --redo              refaire le dernier lot défait ; un nouveau lot qui
                      renomme quelque chose met fin à la chaîne des
                      rétablissements
  --finish            mener à bien le reste du dernier lot, s’il a été
                      interrompu (un lot défait ou refait en partie se
                      poursuit comme tel)
  --history           lister les lots enregistrés, du plus récent au plus
                      ancien : numéro, date et heure, renommages faits et
                      état (done, partly-undone, undone, cancelled,
                      interrupted)
  --help              afficher cette aide et quitter
  --version           afficher la version et quitter

L’aperçu écrit un nouveau nom par ligne, et rien d’autre. Un avertissement va
sur la sortie d’erreur standard quand deux nouveaux noms sont égaux sans égard
à la casse. En portée 1 et 2, le contenu des dossiers listés n’a pas de ligne
à lui : la sortie d’erreur standard compte ce que --apply y fera (« Dans les
dossiers listés : 12 éléments à renommer ; renommage impossible pour
1 élément. »), et -v liste chacun de ces renommages comme le fait --apply -v.
Un renommage ne remplace jamais un élément existant. Chaque renommage qui
serait refusé est signalé sur la sortie d’erreur standard, dans l’aperçu aussi.

Un PATH vide (une variable non définie) et le dossier racine, quelle que soit
son écriture (/, /.), sont des erreurs d’utilisation. Un PATH finissant par .
ou .. désigne un dossier dont le nom même ne change jamais ; en portée 1 et 2,
les éléments qu’il contient sont renommés.

Avec --apply, tout le lot est d’abord planifié et vérifié ; les renommages qui
libèrent un nom pour un autre sont ordonnés, et les échanges passent par un nom
temporaire. Son plan est écrit dans un journal sous $XDG_STATE_HOME/%1
(par défaut ~/.local/state/%1, les %2 derniers lots) avant le premier
renommage : chaque lot peut ainsi être défait, et terminé ou défait après un
plantage.

SIGINT (Ctrl+C), SIGTERM et SIGHUP arrêtent --apply, --undo, --redo et
--finish entre deux renommages, jamais au milieu d’un échange : la sortie
d’erreur standard dit jusqu’où le lot est allé (--undo le défait), puis le
programme se termine par ce signal, si bien que le shell voit le code de
sortie 130, 143 ou 129. Un lecteur qui s’arrête tôt (--apply -v | head)
n’arrête jamais un lot : l’erreur d’écriture est signalée une fois sur la
sortie d’erreur standard et le code de sortie est 1.

Si replaceRegexPref (Remplacer) ou removeRegexPref (Supprimer) vaut true, le
texte cherché est une expression régulière, appliquée sans égard à la casse ;
dans le remplacement, \0 est la correspondance, \1 à \9 ses groupes et \\ une
barre oblique inverse. Un motif invalide est une erreur d’utilisation. Un nom
sur lequel le motif demande trop d’étapes reste tel quel et est signalé sur la
sortie d’erreur standard.

Les valeurs par défaut d’un premier lancement laissent vides tous les champs
de texte, y compris startNumPref, incrementNumPref et preceedFieldPref de
l’onglet Numéroter ; ils sont utilisés tels quels (un nombre vide vaut 0).
Pour numéroter à partir de 1 par pas de 1, donnez par exemple :
--set startNumPref=1 --set incrementNumPref=1

Champs :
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
        <translation>    lastCheckedVersion nextVersionCheckTime (ceux de la recherche de mises
    à jour ; acceptés, et sans effet ici)

Code de sortie : 0 terminé ; 1 des renommages ont été refusés (chacun
signalé sur la sortie d’erreur standard), ou pour --undo, --redo et
--finish des éléments ont été ignorés ou il n’y avait rien à faire ;
2 une erreur d’utilisation, rien n’a été renommé ; 130, 143 ou 129 le lot
a été arrêté par SIGINT, SIGTERM ou SIGHUP.
</translation>
    </message>
    <message>
        <source>--undo takes a batch&apos;s number (see --history), got &quot;%1&quot;</source>
        <translation>--undo prend le numéro d’un lot (voir --history), reçu : &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a PATH is empty (an unset variable?); it names no file or folder</source>
        <translation>un PATH est vide (une variable non définie ?) ; il ne désigne aucun fichier ni dossier</translation>
    </message>
    <message>
        <source>%1 is the root folder, whose name never changes; name the items inside it instead</source>
        <translation>%1 est le dossier racine, dont le nom ne change jamais ; indiquez plutôt les éléments qu’il contient</translation>
    </message>
    <message>
        <source>nothing was renamed</source>
        <translation>rien n’a été renommé</translation>
    </message>
    <message numerus="yes">
        <source>%1 of 1 item</source>
        <translation>
            <numerusform>%1 sur 1 élément</numerusform>
            <numerusform>%1 sur 1 élément</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items</source>
        <translation>
            <numerusform>%1 sur %n élément</numerusform>
            <numerusform>%1 sur %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>the undo of batch %1 stopped after %2; --undo renames back the rest</source>
        <translation>défaire le lot %1 s’est arrêté après %2 ; --undo rétablit les noms du reste</translation>
    </message>
    <message>
        <source>batch %1 stopped after %2; --undo renames them back</source>
        <translation>le lot %1 s’est arrêté après %2 ; --undo rétablit leurs noms</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d’écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>batch %1 cannot be undone before batch %2, which is newer and not undone; undo that one first</source>
        <translation>le lot %1 ne peut pas être défait avant le lot %2, plus récent et non défait ; défaites d’abord celui-ci</translation>
    </message>
    <message>
        <source>cancelled: %1</source>
        <translation>annulé : %1</translation>
    </message>
    <message>
        <source>rule %1 is empty: --then stands between the options of two rules, never at the start, at the end or twice in a row</source>
        <translation>la règle %1 est vide : --then se place entre les options de deux règles, jamais au début, à la fin ni deux fois de suite</translation>
    </message>
    <message>
        <source>%1 gives rules of its own: put --then between it and the options of another rule</source>
        <translation>%1 donne ses propres règles : placez --then entre lui et les options d’une autre règle</translation>
    </message>
    <message>
        <source>one rule takes one --rules or --preset; put --then between two of them</source>
        <translation>une règle prend un seul --rules ou --preset ; placez --then entre deux d’entre eux</translation>
    </message>
    <message>
        <source>--list-presets and --print-rules take no PATH, no --apply and no --steps</source>
        <translation>--list-presets et --print-rules ne prennent ni PATH, ni --apply, ni --steps</translation>
    </message>
    <message>
        <source>--steps only previews; it takes no --apply</source>
        <translation>--steps ne fait que prévisualiser ; il ne prend pas --apply</translation>
    </message>
    <message>
        <source>--apply runs only rules this version understands, with rows their popups have; nothing renamed</source>
        <translation>--apply n’exécute que les règles que cette version comprend, avec des lignes que leurs menus ont ; rien n’est renommé</translation>
    </message>
    <message>
        <source>no rule given is enabled: nothing to do</source>
        <translation>aucune règle donnée n’est activée : rien à faire</translation>
    </message>
    <message>
        <source>rule %1 (%2) has nothing to do yet (no text to find): the rules rename nothing</source>
        <translation>la règle %1 (%2) n’a encore rien à faire (aucun texte à chercher) : les règles ne renomment rien</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4) belong to different tabs; one rule runs one operation (--then starts the next rule)</source>
        <translation>%1 (%2) et %3 (%4) appartiennent à des onglets différents ; une règle exécute une seule opération (--then commence la règle suivante)</translation>
    </message>
    <message>
        <source>1 rename refused: a name the disk cannot hold</source>
        <translation>1 renommage refusé : un nom que le disque ne peut pas contenir</translation>
    </message>
    <message numerus="yes">
        <source>%n renames refused: names the disk cannot hold</source>
        <translation>
            <numerusform>%n renommage refusé : un nom que le disque ne peut pas contenir</numerusform>
            <numerusform>%n renommages refusés : des noms que le disque ne peut pas contenir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch %1 cannot be finished: its journal is damaged (%2); --undo %1 puts back the %n rename it records</source>
        <translation>
            <numerusform>le lot %1 ne peut pas être terminé : son journal est endommagé (%2) ; --undo %1 défait le %n renommage qu’il consigne</numerusform>
            <numerusform>le lot %1 ne peut pas être terminé : son journal est endommagé (%2) ; --undo %1 défait le %n renommage qu’il consigne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch %1 cannot be finished: its journal is damaged (%2); --undo %1 puts back the %n renames it records</source>
        <translation>
            <numerusform>le lot %1 ne peut pas être terminé : son journal est endommagé (%2) ; --undo %1 défait le %n renommage qu’il consigne</numerusform>
            <numerusform>le lot %1 ne peut pas être terminé : son journal est endommagé (%2) ; --undo %1 défait les %n renommages qu’il consigne</numerusform>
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
Règles, l’une après l’autre en un seul lot :
  --then              terminer une règle et commencer la suivante, qui part des
                      noms que la précédente a donnés. Les raccourcis, --tab et
                      --set appartiennent à la règle où ils se trouvent, et
                      chaque règle part des réglages de --settings (sinon des
                      valeurs par défaut) ; --scope, --contents,
                      --contents-only, --set renameOptionsPref, --sort,
                      --descending, --apply, -v, -0 et --settings valent pour
                      tout l’appel, où qu’ils se trouvent. Seuls les derniers
                      noms sont vérifiés et appliqués : un seul lot, qu’un
                      --undo défait
  --rules FILE        les règles d’un fichier de règles (.qfrules), à leur
                      place
  --preset NAME       les règles du préréglage NAME, à leur place : le fichier
                      NAME.qfrules de $XDG_CONFIG_HOME/quillfern/rules, sinon
                      de quillfern/rules dans $XDG_CONFIG_DIRS
  --list-presets      écrire les noms des préréglages (avec leurs fichiers
                      sous -v)
  --list-tags         écrire chaque balise d’attribut de fichier, ce qu’elle
                      représente et un exemple de sa valeur, séparés par des
                      tabulations
  --print-rules       écrire les règles données comme fichier de règles sur la
                      sortie standard, sans rien renommer
  --steps             montrer dans l’aperçu les noms de chaque élément à
                      travers les règles, joints par &quot; -&gt; &quot;, une ligne par
                      élément
Une règle d’un fichier que cette version ne comprend pas est laissée hors de
l’aperçu avec un avertissement donnant FILE:LINE, et --apply la refuse.
</translation>
    </message>
    <message>
        <source>--list-tags goes alone and takes no PATH</source>
        <translation>--list-tags s’emploie seul et ne prend aucun PATH</translation>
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
Noms donnés en texte, un élément par ligne (ni opération, ni --then) :
  --edit              écrire les noms des éléments dans un fichier, l’ouvrir
                      avec $VISUAL, sinon $EDITOR, sinon vi, et prendre la
                      ligne i comme nouveau nom de l’élément i ; avec
                      --names-from FICHIER l’éditeur part de ses lignes
  --names-from FICHIER
                      prendre les nouveaux noms dans FICHIER, un par ligne
                      dans l’ordre des éléments (- lit l’entrée standard)
  --pairs FICHIER     lignes ANCIEN, tabulation, NOUVEAU : ANCIEN un chemin,
                      NOUVEAU un nom ou un chemin dans le dossier d’ANCIEN ;
                      les éléments sont les chemins ANCIEN
  --print-names       écrire les noms des éléments sous cette forme et ne rien
                      renommer
Avec --scope 1 et 2, les éléments des dossiers listés ont aussi leurs lignes,
en chemins depuis leur dossier listé, et seule leur dernière partie peut
changer. Dans une ligne, \\ est une barre oblique inverse, \n un saut de
ligne, \t une tabulation et \xHH tout autre octet ; avec -0 les lignes se
terminent par NUL et contiennent les noms tels quels. Une ligne inchangée
laisse son élément tel quel. Un nombre de lignes autre que celui des éléments,
une ligne vide ou un éditeur en échec est une erreur d’utilisation ; le
fichier modifié est conservé et nommé.
Par exemple, après qu’un programme quelconque a modifié la liste :
  quillfern-cli --print-names *.jpg &gt; list
  quillfern-cli --apply --names-from list *.jpg
</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>1 line for %1 items</source>
        <translation>1 ligne pour %1 éléments</translation>
    </message>
    <message>
        <source>%1 lines for %2 items</source>
        <translation>%1 lignes pour %2 éléments</translation>
    </message>
    <message>
        <source>line %1 is empty: every item needs its name</source>
        <translation>la ligne %1 est vide : chaque élément a besoin de son nom</translation>
    </message>
    <message>
        <source>line %1: only the name may change; a rename never moves an item</source>
        <translation>ligne %1 : seul le nom peut changer ; un renommage ne déplace jamais un élément</translation>
    </message>
    <message>
        <source>line %1: only the name may change, not the folder part %2</source>
        <translation>ligne %1 : seul le nom peut changer, pas la partie dossier %2</translation>
    </message>
    <message>
        <source>line %1: the new name is not UTF-8</source>
        <translation>ligne %1 : le nouveau nom n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>cannot write the names for the editor: %1</source>
        <translation>impossible d’écrire les noms pour l’éditeur : %1</translation>
    </message>
    <message>
        <source>the editor did not finish</source>
        <translation>l’éditeur ne s’est pas terminé</translation>
    </message>
    <message>
        <source>the editor failed (exit status %1)</source>
        <translation>l’éditeur a échoué (code de retour %1)</translation>
    </message>
    <message>
        <source>cannot read the edited names back: %1</source>
        <translation>impossible de relire les noms modifiés : %1</translation>
    </message>
    <message>
        <source>line %1 of %2 is not OLD, a tab and NEW</source>
        <translation>la ligne %1 de %2 n’est pas ANCIEN, une tabulation et NOUVEAU</translation>
    </message>
    <message>
        <source>line %1: %2 is named twice</source>
        <translation>ligne %1 : %2 est nommé deux fois</translation>
    </message>
    <message>
        <source>%1 is in another folder: a rename never moves an item</source>
        <translation>%1 est dans un autre dossier : un renommage ne déplace jamais un élément</translation>
    </message>
    <message>
        <source>%1 gives the new names itself: it takes no operation&apos;s options, --then, --rules, --preset or --steps</source>
        <translation>%1 donne lui-même les nouveaux noms : il ne prend ni options d’opération, ni --then, --rules, --preset ou --steps</translation>
    </message>
    <message>
        <source>--pairs goes without --edit, --names-from and --print-names</source>
        <translation>--pairs s’emploie sans --edit, --names-from ni --print-names</translation>
    </message>
    <message>
        <source>--print-names goes without --edit, --names-from and --pairs</source>
        <translation>--print-names s’emploie sans --edit, --names-from ni --pairs</translation>
    </message>
    <message>
        <source>--edit needs the terminal: it cannot read --names-from -</source>
        <translation>--edit a besoin du terminal : il ne peut pas lire --names-from -</translation>
    </message>
    <message>
        <source>--print-names renames nothing; it takes no --apply</source>
        <translation>--print-names ne renomme rien ; il ne prend pas --apply</translation>
    </message>
    <message>
        <source>--pairs takes its items from its file, no PATH</source>
        <translation>--pairs prend ses éléments dans son fichier, aucun PATH</translation>
    </message>
    <message>
        <source>%1 goes without --undo, --redo, --finish, --history, --list-presets, --print-rules and --list-tags</source>
        <translation>%1 s’emploie sans --undo, --redo, --finish, --history, --list-presets, --print-rules ni --list-tags</translation>
    </message>
</context>
<context>
    <name>qf::cli::EditedFile</name>
    <message>
        <source>the names are kept in %1</source>
        <translation>les noms sont conservés dans %1</translation>
    </message>
</context>
<context>
    <name>qf::rules</name>
    <message>
        <source>There is no preset named &quot;%1&quot;.</source>
        <translation>Il n’existe aucun préréglage nommé « %1 ».</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; comes with the system and cannot be renamed.</source>
        <translation>Le préréglage « %1 » est fourni par le système et ne peut pas être renommé.</translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; exists already.</source>
        <translation>Un préréglage nommé « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be renamed: %2</source>
        <translation>Le préréglage « %1 » ne peut pas être renommé : %2</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; comes with the system and cannot be deleted.</source>
        <translation>Le préréglage « %1 » est fourni par le système et ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be deleted: %2</source>
        <translation>Le préréglage « %1 » ne peut pas être supprimé : %2</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Un préréglage a besoin d’un nom.</translation>
    </message>
    <message>
        <source>A preset name cannot contain &quot;/&quot;.</source>
        <translation>Le nom d’un préréglage ne peut pas contenir « / ».</translation>
    </message>
    <message>
        <source>A preset name cannot begin with a dot.</source>
        <translation>Le nom d’un préréglage ne peut pas commencer par un point.</translation>
    </message>
    <message>
        <source>A preset name cannot begin or end with a space.</source>
        <translation>Le nom d’un préréglage ne peut ni commencer ni finir par une espace.</translation>
    </message>
    <message>
        <source>A preset name cannot contain line breaks, tabs or other control characters.</source>
        <translation>Le nom d’un préréglage ne peut contenir ni saut de ligne, ni tabulation, ni autre caractère de contrôle.</translation>
    </message>
    <message>
        <source>A preset name can be at most %1 bytes long in UTF-8.</source>
        <translation>Le nom d’un préréglage peut compter au plus %1 octets en UTF-8.</translation>
    </message>
    <message>
        <source>a rule line names its operation (rule replace, rule number off, …); the rule is kept but does not run</source>
        <translation>une ligne de règle nomme son opération (rule replace, rule number off, …) ; la règle est conservée mais n’est pas exécutée</translation>
    </message>
    <message>
        <source>the rule &quot;%1&quot; needs a newer Quillfern; it is kept but does not run</source>
        <translation>la règle « %1 » demande un Quillfern plus récent ; elle est conservée mais n’est pas exécutée</translation>
    </message>
    <message>
        <source>a line before the first rule line is not used</source>
        <translation>une ligne placée avant la première ligne de règle n’est pas utilisée</translation>
    </message>
    <message>
        <source>this line is neither a rule nor FIELD=VALUE; it is kept but not used</source>
        <translation>cette ligne n’est ni une règle ni FIELD=VALUE ; elle est conservée mais n’est pas utilisée</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is unknown to this version of Quillfern; it is kept but not used</source>
        <translation>le champ « %1 » est inconnu de cette version de Quillfern ; il est conservé mais n’est pas utilisé</translation>
    </message>
    <message>
        <source>the value of %1 does not end with its closing quote (a quote inside the text is written \&quot;); the line is kept but not used</source>
        <translation>la valeur de %1 ne se termine pas par son guillemet fermant (un guillemet dans le texte s’écrit \&quot;) ; la ligne est conservée mais n’est pas utilisée</translation>
    </message>
    <message>
        <source>%1 belongs to the whole run, never to a rule; it is not used</source>
        <translation>%1 appartient à l’exécution entière, jamais à une règle ; il n’est pas utilisé</translation>
    </message>
    <message>
        <source>%1=%2: %1 is a row of its popup, 0 to %3</source>
        <translation>%1=%2 : %1 est une ligne de son menu déroulant, de 0 à %3</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes: it is not a rules file</source>
        <translation>%1 dépasse %2 octets : ce n’est pas un fichier de règles</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: it is not a rules file</source>
        <translation>%1 n’est pas du texte UTF-8 : ce n’est pas un fichier de règles</translation>
    </message>
    <message>
        <source>%1 is not a Quillfern rules file (its first line is not &quot;Quillfern rules %2.%3&quot;)</source>
        <translation>%1 n’est pas un fichier de règles de Quillfern (sa première ligne n’est pas &quot;Quillfern rules %2.%3&quot;)</translation>
    </message>
    <message>
        <source>these rules are in version %1 of the format, which needs a newer Quillfern (this one reads version %2)</source>
        <translation>ces règles sont dans la version %1 du format, qui demande un Quillfern plus récent (celui-ci lit la version %2)</translation>
    </message>
    <message>
        <source>cannot read the rules file %1: %2</source>
        <translation>impossible de lire le fichier de règles %1 : %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>%1 is left as it is, and the rules are not saved: %2</source>
        <translation>%1 est laissé tel quel et les règles ne sont pas enregistrées : %2</translation>
    </message>
    <message>
        <source>cannot save the rules file %1: %2</source>
        <translation>impossible d’enregistrer le fichier de règles %1 : %2</translation>
    </message>
    <message>
        <source>unknown word “%1” on line %2 (known: %3, each followed by on or off or by nothing); the rule is kept but does not run</source>
        <translation>mot inconnu « %1 » à la ligne %2 (connus : %3, chacun suivi de on, de off ou de rien) ; la règle est gardée mais ne s’applique pas</translation>
    </message>
    <message>
        <source>unknown field “%1” on line %2 (the fields are those of --set, listed by --help); it is kept but not used</source>
        <translation>champ inconnu « %1 » à la ligne %2 (les champs sont ceux de --set, listés par --help) ; il est gardé mais pas utilisé</translation>
    </message>
</context>
<context>
    <name>qf::texts</name>
    <message numerus="yes">
        <source> item</source>
        <translation>
            <numerusform> élément</numerusform>
            <numerusform> éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> items</source>
        <translation>
            <numerusform> élément</numerusform>
            <numerusform> éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be renamed: point at a marked row to see why.</source>
        <translation>Impossible à renommer : %1. Pointez sur une ligne marquée pour en voir la raison.</translation>
    </message>
    <message>
        <source>Inside the listed folders: counting…</source>
        <translation>Dans les dossiers listés : comptage…</translation>
    </message>
    <message>
        <source>Inside the listed folders: %1 will be renamed.</source>
        <translation>Dans les dossiers listés : %1 à renommer.</translation>
    </message>
    <message>
        <source>Inside the listed folders: %1 will be renamed, %2 cannot be renamed.</source>
        <translation>Dans les dossiers listés : %1 à renommer ; renommage impossible pour %2.</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 de %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>Item</source>
        <translation>
            <numerusform>élément</numerusform>
            <numerusform>éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Items</source>
        <translation>
            <numerusform>élément</numerusform>
            <numerusform>éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 renamed back.</source>
        <translation>Noms rétablis : %1.</translation>
    </message>
    <message>
        <source>%1 renamed again.</source>
        <translation>Renommage refait : %1.</translation>
    </message>
    <message>
        <source>%1 renamed.</source>
        <translation>Renommage effectué : %1.</translation>
    </message>
    <message>
        <source>Undo Rename</source>
        <translation>Défaire le renommage</translation>
    </message>
    <message>
        <source>Redo Rename</source>
        <translation>Refaire le renommage</translation>
    </message>
    <message>
        <source>Checking the new names…</source>
        <translation>Vérification des nouveaux noms…</translation>
    </message>
    <message>
        <source>Renaming back</source>
        <translation>Rétablissement des noms</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Renommage</translation>
    </message>
    <message>
        <source>%1 %2 of %3…</source>
        <translation>%1 : %2 sur %3…</translation>
    </message>
    <message>
        <source>Nothing was renamed.</source>
        <translation>Rien n’a été renommé.</translation>
    </message>
    <message>
        <source>There is no rename to undo.</source>
        <translation>Il n’y a aucun renommage à défaire.</translation>
    </message>
    <message>
        <source>There is no rename to redo.</source>
        <translation>Il n’y a aucun renommage à refaire.</translation>
    </message>
    <message>
        <source>There is no interrupted rename to finish.</source>
        <translation>Il n’y a aucun renommage interrompu à terminer.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was renamed.</source>
        <translation>Annulé : rien n’a été renommé.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2.</source>
        <translation>Annulé après %1 sur %2.</translation>
    </message>
    <message>
        <source>Nothing was renamed: every item keeps its name.</source>
        <translation>Rien n’a été renommé : chaque élément garde son nom.</translation>
    </message>
    <message>
        <source> %1 %2 not.</source>
        <translation> %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>was</source>
        <translation>
            <numerusform>n’a pas été renommé</numerusform>
            <numerusform>n’ont pas été renommés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>were</source>
        <translation>
            <numerusform>n’a pas été renommé</numerusform>
            <numerusform>n’ont pas été renommés</numerusform>
        </translation>
    </message>
    <message>
        <source>The interrupted rename is finished: </source>
        <translation>Le renommage interrompu est terminé : </translation>
    </message>
    <message>
        <source>Nothing was renamed: %1.</source>
        <translation>Rien n’a été renommé : %1.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2. The others keep their names; Undo puts back the names that were changed.</source>
        <translation>Annulé après %1 sur %2. Les autres gardent leur nom ; « Défaire » rétablit les noms modifiés.</translation>
    </message>
    <message>
        <source>%1 could not be renamed back and %2:</source>
        <translation>%1 %2 :</translation>
    </message>
    <message numerus="yes">
        <source>keeps its new name</source>
        <translation>
            <numerusform>n’a pas pu reprendre son ancien nom et garde le nouveau</numerusform>
            <numerusform>n’ont pas pu reprendre leur ancien nom et gardent le nouveau</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keep their new names</source>
        <translation>
            <numerusform>n’a pas pu reprendre son ancien nom et garde le nouveau</numerusform>
            <numerusform>n’ont pas pu reprendre leur ancien nom et gardent le nouveau</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be renamed and %2:</source>
        <translation>%1 %2 :</translation>
    </message>
    <message numerus="yes">
        <source>keeps its name</source>
        <translation>
            <numerusform>n’a pas pu être renommé et garde son nom</numerusform>
            <numerusform>n’ont pas pu être renommés et gardent leur nom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keep their names</source>
        <translation>
            <numerusform>n’a pas pu être renommé et garde son nom</numerusform>
            <numerusform>n’ont pas pu être renommés et gardent leur nom</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>Dans %1 :</translation>
    </message>
    <message>
        <source>A rename of %1 was interrupted.</source>
        <translation>Un renommage de %1 a été interrompu.</translation>
    </message>
    <message>
        <source>Quillfern stopped before it had renamed them all. “Undo What Was Done” puts back the names it changed; “Finish Renaming” renames the rest; “Not Now” leaves every item as it is (Edit &gt; Undo Rename can still undo it).</source>
        <translation>Quillfern s’est arrêté avant de les avoir tous renommés. « Défaire ce qui a été fait » rétablit les noms modifiés ; « Terminer le renommage » renomme le reste ; « Plus tard » laisse chaque élément tel quel (Édition &gt; Défaire le renommage permet encore de le défaire).</translation>
    </message>
    <message>
        <source>Undo What Was Done</source>
        <translation>Défaire ce qui a été fait</translation>
    </message>
    <message>
        <source>Finish Renaming</source>
        <translation>Terminer le renommage</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Stopped after %1: %2.</source>
        <translation>Arrêté après %1 : %2.</translation>
    </message>
    <message>
        <source>Nothing was undone: a newer rename still stands (batch %1), and renames are undone newest first.</source>
        <translation>Rien n’a été défait : un renommage plus récent est encore en vigueur (lot %1), et les renommages se défont du plus récent au plus ancien.</translation>
    </message>
    <message>
        <source>%1 of them: names the disk cannot hold.</source>
        <translation>Dont %1 : des noms que le disque ne peut pas contenir.</translation>
    </message>
    <message>
        <source>The disk cannot hold %1 of the new names.</source>
        <translation>Le disque ne peut pas contenir %1 des nouveaux noms.</translation>
    </message>
</context>
</TS>
