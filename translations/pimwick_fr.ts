<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Analysis</name>
    <message>
        <source>Fail</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Can not get printer DC handle</source>
        <translation>Impossible d&apos;accéder à l&apos;imprimante</translation>
    </message>
    <message>
        <source>Fail in Start Page</source>
        <translation>Échec au début de la page</translation>
    </message>
    <message>
        <source>Analysis Chart</source>
        <translation>Graphique d&apos;analyse</translation>
    </message>
    <message>
        <source>Report and Analysis</source>
        <translation>Rapport et analyse</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Left index</source>
        <translation>Index gauche</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Majeur gauche</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Annulaire gauche</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Auriculaire g.</translation>
    </message>
    <message>
        <source>Right index</source>
        <translation>Index droit</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Majeur droit</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Annulaire droit</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Auriculaire dr.</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>Pouce</translation>
    </message>
    <message>
        <source>Space bar</source>
        <translation>Barre d&apos;espace</translation>
    </message>
    <message>
        <source>Finger            Keys   Errors    Rate</source>
        <translation>Doigt           Touches  Erreurs    Taux</translation>
    </message>
    <message>
        <source>Not on the map</source>
        <translation>Hors de la carte</translation>
    </message>
    <message>
        <source>Weakest finger: %s, %d%% errors</source>
        <translation>Doigt le plus faible : %s, %d%% d&apos;erreurs</translation>
    </message>
    <message>
        <source>No finger made an error.</source>
        <translation>Aucun doigt ne s&apos;est trompé.</translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Utilisateur : </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>  Average WPM          %d</source>
        <translation>  MPM moyens           %d</translation>
    </message>
    <message>
        <source>  Highest WPM          %u</source>
        <translation>  MPM maximum          %u</translation>
    </message>
    <message>
        <source>  Total Characters     %d</source>
        <translation>  Caractères au total  %d</translation>
    </message>
    <message>
        <source>  Mistyped Characters  %d</source>
        <translation>  Caractères erronés   %d</translation>
    </message>
    <message>
        <source>  Accuracy             %d</source>
        <translation>  Précision            %d</translation>
    </message>
    <message>
        <source>Detail Analysis</source>
        <translation>Analyse détaillée</translation>
    </message>
    <message>
        <source>Target char.    Typed char.     Counts       Ratio</source>
        <translation>Caractère       Tapé            Nombre       Taux</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>Note: WPM(words per minute)  is calculated on the assumption that the average word length is five-characters long.</source>
        <translation>Remarque : les MPM (mots par minute) sont calculés en supposant qu&apos;un mot compte en moyenne cinq caractères.</translation>
    </message>
    <message>
        <source>Pop up after every practice.</source>
        <translation>Afficher après chaque exercice.</translation>
    </message>
    <message>
        <source>Back to typing class</source>
        <translation>Retour au cours</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Average WPM</source>
        <translation>MPM moyens</translation>
    </message>
    <message>
        <source>Highest WPM</source>
        <translation>MPM maximum</translation>
    </message>
    <message>
        <source>Total Characters</source>
        <translation>Caractères au total</translation>
    </message>
    <message>
        <source>Mistyped Characters</source>
        <translation>Caractères erronés</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Errors Analysis Chart</source>
        <translation>Graphique des erreurs</translation>
    </message>
    <message>
        <source>Error Keys</source>
        <translation>Touches erronées</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Taux d&apos;erreur</translation>
    </message>
    <message>
        <source>Can not create Bitmap</source>
        <translation>Impossible de créer l&apos;image</translation>
    </message>
    <message>
        <source>The error rate of each key, highest first</source>
        <translation>Le taux d&apos;erreur de chaque touche, le plus fort d&apos;abord</translation>
    </message>
    <message>
        <source>%1: %2 percent wrong</source>
        <translation>%1 : %2 pour cent d&apos;erreurs</translation>
    </message>
    <message>
        <source>Pim&apos;s practice: the keys before and after</source>
        <translation>L&apos;exercice de Pim : les touches avant et après</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>; try &apos;pimwick --help&apos;</source>
        <translation> ; essayez &apos;pimwick --help&apos;</translation>
    </message>
    <message>
        <source>option &apos;--data-dir&apos; needs a folder</source>
        <translation>l&apos;option &apos;--data-dir&apos; demande un dossier</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: pimwick [OPTION]...
Pimwick, a touch-typing tutor game.

  --data-dir DIR  keep the game&apos;s files in DIR (made if missing) instead of
                  $XDG_DATA_HOME/pimwick (~/.local/share/pimwick)
  --no-sound      play no music: the synthesizer is not started
  -h, --help      show this help and exit
  --version       show the version and exit

Qt&apos;s own options, such as -platform NAME or -style NAME, work as well.
See pimwick(6) for the files the game keeps.
</source>
        <translation>Usage : pimwick [OPTION]...
Pimwick, un jeu pour apprendre la dactylographie.

  --data-dir DIR  garder les fichiers du jeu dans DIR (créé au besoin) au lieu de
                  $XDG_DATA_HOME/pimwick (~/.local/share/pimwick)
  --no-sound      jouer sans musique : le synthétiseur n&apos;est pas démarré
  -h, --help      afficher cette aide et quitter
  --version       afficher la version et quitter

Les options de Qt, comme -platform NOM ou -style NOM, fonctionnent aussi.
Voir pimwick(6) pour les fichiers que garde le jeu.
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Text Files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Bitmap Files</source>
        <translation>Fichiers bitmap</translation>
    </message>
    <message>
        <source>DIB Files</source>
        <translation>Fichiers DIB</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>Keyboard Layout Map Files</source>
        <translation>Dispositions de clavier</translation>
    </message>
    <message>
        <source>Picture Font Files</source>
        <translation>Polices d&apos;images</translation>
    </message>
    <message>
        <source>PNG Picture</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>SVG Drawing</source>
        <translation>Dessin SVG</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Gras italique</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Couleur :</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;yle :</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>Pim, help me!</source>
        <translation>Pim, aide-moi !</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Pim, help me!&lt;/h1&gt;&lt;p&gt;The help document %1 was not found in the data folder.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Pim, aide-moi !&lt;/h1&gt;&lt;p&gt;La page d&apos;aide %1 est introuvable dans le dossier des données.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Tailles</translation>
    </message>
    <message>
        <source>Help document</source>
        <translation>Page d&apos;aide</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Touch-typing tutor game</source>
        <translation>Jeu pour apprendre la dactylographie</translation>
    </message>
    <message>
        <source>Learn to type with ten fingers in lessons, a timed challenge, text practice and a race</source>
        <translation>Apprendre à taper avec dix doigts : leçons, défi chronométré, exercices de texte et course</translation>
    </message>
    <message>
        <source>typing;keyboard;tutor;touch typing;</source>
        <translation>dactylographie;clavier;frappe;apprendre à taper;</translation>
    </message>
    <message>
        <source>Pimwick, a long-eared mascot, teaches touch typing: keys appear one at a time on a drawn keyboard, with a hand that shows which finger to use, and every correct key plays the next note of a melody.</source>
        <translation>Pimwick, une mascotte aux longues oreilles, apprend la dactylographie : les touches apparaissent une à une sur un clavier dessiné, une main montre le doigt à utiliser, et chaque bonne touche joue la note suivante d&apos;une mélodie.</translation>
    </message>
    <message>
        <source>A typing class of 18 levels, from the home row to the whole keyboard, or a key set of your own</source>
        <translation>Un cours de frappe de 18 niveaux, de la rangée de repos au clavier entier, ou un jeu de touches à soi</translation>
    </message>
    <message>
        <source>A timed bonus challenge after an accurate lesson</source>
        <translation>Un défi bonus chronométré après une leçon précise</translation>
    </message>
    <message>
        <source>Text practice with built-in passages or any text file, with speed and accuracy figures</source>
        <translation>Exercices sur des textes intégrés ou n&apos;importe quel fichier texte, avec vitesse et précision</translation>
    </message>
    <message>
        <source>A race in which Pimwick beats a rival animal by typing the word on each obstacle</source>
        <translation>Une course où Pimwick bat un autre animal en tapant le mot de chaque obstacle</translation>
    </message>
    <message>
        <source>Several learners, each with a practice history and an error analysis with a chart</source>
        <translation>Plusieurs élèves, chacun avec son historique et une analyse des erreurs en graphique</translation>
    </message>
    <message>
        <source>A table of the ten best scores</source>
        <translation>Un tableau des dix meilleurs scores</translation>
    </message>
    <message>
        <source>Keyboard maps, an on-screen key-map editor, picture fonts and a numeric-keypad mode for other keyboards</source>
        <translation>Dispositions de clavier, un éditeur de disposition à l&apos;écran, des polices d&apos;images et un mode pavé numérique pour d&apos;autres claviers</translation>
    </message>
    <message>
        <source>A typing-class lesson: the key to type, the finger to use and the lives left</source>
        <translation>Une leçon du cours : la touche à taper, le doigt à utiliser et les vies restantes</translation>
    </message>
</context>
<context>
    <name>FamilyPage</name>
    <message>
        <source>Our family&apos;s progress</source>
        <translation>Les progrès de notre famille</translation>
    </message>
    <message>
        <source>%d games recorded</source>
        <translation>%d parties enregistrées</translation>
    </message>
    <message>
        <source>No games recorded yet</source>
        <translation>Aucune partie enregistrée</translation>
    </message>
    <message>
        <source>Speed: best %d WPM, latest %d WPM</source>
        <translation>Vitesse : meilleure %d MPM, dernière %d MPM</translation>
    </message>
    <message>
        <source>Accuracy: best %d %%, latest %d %%</source>
        <translation>Précision : meilleure %d %%, dernière %d %%</translation>
    </message>
    <message>
        <source>Weakest keys:</source>
        <translation>Touches les plus faibles :</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Words per minute</source>
        <translation>Mots par minute</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Précision (%)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>The data folder %1 cannot be made: %2.</source>
        <translation>Le dossier des données %1 ne peut pas être créé : %2.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be entered: %2.</source>
        <translation>Impossible d&apos;entrer dans le dossier des données %1 : %2.</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un fichier de ce nom est déjà là</translation>
    </message>
    <message>
        <source>Pimwick is already running with the data folder %1. Only one Pimwick can use a data folder at a time.</source>
        <translation>Pimwick fonctionne déjà avec le dossier des données %1. Un seul Pimwick peut utiliser un dossier des données à la fois.</translation>
    </message>
    <message>
        <source>Could not copy %1 into %2. %3</source>
        <translation>Impossible de copier %1 dans %2. %3</translation>
    </message>
    <message>
        <source>Welcome to Pimwick&apos;s Razire Vadid  </source>
        <translation>Bienvenue dans Razire Vadid de Pimwick  </translation>
    </message>
    <message>
        <source>Pimwick can not re-load the KMP file for the Pre-Defined keyset!  Please make sure you select a KMP file and make it as default.</source>
        <translation>Pimwick ne peut pas recharger le fichier KMP des jeux de touches prédéfinis !  Choisis un fichier KMP et mets-le par défaut.</translation>
    </message>
    <message>
        <source>Pimwick can not show &quot;%1&quot;: it is not a picture it can read.</source>
        <translation>Pimwick ne peut pas afficher « %1 » : ce n&apos;est pas une image qu&apos;il sait lire.</translation>
    </message>
    <message>
        <source>You are using a custom background.  If you want to switch back, you have to re-open this custom background file again.</source>
        <translation>Tu utilises un fond personnalisé.  Pour y revenir, il faudra rouvrir ce fichier de fond.</translation>
    </message>
    <message>
        <source>Sorry!  You can not use Picture Font with this menu selection.</source>
        <translation>Désolé !  Tu ne peux pas utiliser de police d&apos;images avec ce choix.</translation>
    </message>
    <message>
        <source>Can NOT open the Keyboard Layout Map File!</source>
        <translation>Impossible d&apos;ouvrir le fichier de disposition de clavier !</translation>
    </message>
    <message>
        <source>Tag Font</source>
        <translation>Police des étiquettes</translation>
    </message>
    <message>
        <source>Font for Razire Vadid</source>
        <translation>Police pour Razire Vadid</translation>
    </message>
    <message>
        <source>Font for Racing Game</source>
        <translation>Police pour la course</translation>
    </message>
    <message>
        <source>You have clicked the CANCEL button.  The key-map you just edited will be saved to TEMP_KMP.KMP.</source>
        <translation>Tu as cliqué sur ANNULER.  La disposition que tu viens de modifier sera enregistrée dans TEMP_KMP.KMP.</translation>
    </message>
    <message>
        <source>Save Keyboard Layout Map File</source>
        <translation>Enregistrer la disposition de clavier</translation>
    </message>
    <message>
        <source>You need to load in a valid Picture Font File before you can use this function.</source>
        <translation>Charge d&apos;abord une police d&apos;images valide pour utiliser cette fonction.</translation>
    </message>
    <message>
        <source>Do you want to use the keyboard layout map file with the same filename?</source>
        <translation>Veux-tu utiliser la disposition de clavier du même nom ?</translation>
    </message>
    <message>
        <source>The file PIMWICK.REC is damaged</source>
        <translation>Le fichier PIMWICK.REC est endommagé</translation>
    </message>
    <message>
        <source>PIMWICK.HLP</source>
        <extracomment>The file name of the help page in this language, shipped beside PIMWICK.HLP.</extracomment>
        <translation>PIMWICK_fr.HLP</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgule</translation>
    </message>
    <message>
        <source>full stop</source>
        <translation>point</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>point-virgule</translation>
    </message>
    <message>
        <source>colon</source>
        <translation>deux-points</translation>
    </message>
    <message>
        <source>slash</source>
        <translation>barre oblique</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>barre oblique inverse</translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation>apostrophe</translation>
    </message>
    <message>
        <source>quotation mark</source>
        <translation>guillemet</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>tiret</translation>
    </message>
    <message>
        <source>underscore</source>
        <translation>tiret bas</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>égal</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>left bracket</source>
        <translation>crochet ouvrant</translation>
    </message>
    <message>
        <source>right bracket</source>
        <translation>crochet fermant</translation>
    </message>
    <message>
        <source>left brace</source>
        <translation>accolade ouvrante</translation>
    </message>
    <message>
        <source>right brace</source>
        <translation>accolade fermante</translation>
    </message>
    <message>
        <source>left parenthesis</source>
        <translation>parenthèse ouvrante</translation>
    </message>
    <message>
        <source>right parenthesis</source>
        <translation>parenthèse fermante</translation>
    </message>
    <message>
        <source>less than</source>
        <translation>inférieur à</translation>
    </message>
    <message>
        <source>greater than</source>
        <translation>supérieur à</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>point d&apos;exclamation</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>point d&apos;interrogation</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>arobase</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>dièse</translation>
    </message>
    <message>
        <source>dollar</source>
        <translation>dollar</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pour cent</translation>
    </message>
    <message>
        <source>caret</source>
        <translation>accent circonflexe</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>esperluette</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>astérisque</translation>
    </message>
    <message>
        <source>grave accent</source>
        <translation>accent grave</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>tilde</translation>
    </message>
    <message>
        <source>vertical bar</source>
        <translation>barre verticale</translation>
    </message>
    <message>
        <source>the left index finger</source>
        <translation>l&apos;index gauche</translation>
    </message>
    <message>
        <source>the left middle finger</source>
        <translation>le majeur gauche</translation>
    </message>
    <message>
        <source>the left ring finger</source>
        <translation>l&apos;annulaire gauche</translation>
    </message>
    <message>
        <source>the left little finger</source>
        <translation>l&apos;auriculaire gauche</translation>
    </message>
    <message>
        <source>the right index finger</source>
        <translation>l&apos;index droit</translation>
    </message>
    <message>
        <source>the right middle finger</source>
        <translation>le majeur droit</translation>
    </message>
    <message>
        <source>the right ring finger</source>
        <translation>l&apos;annulaire droit</translation>
    </message>
    <message>
        <source>the right little finger</source>
        <translation>l&apos;auriculaire droit</translation>
    </message>
    <message>
        <source>a thumb</source>
        <translation>un pouce</translation>
    </message>
    <message>
        <source>capital %1</source>
        <translation>%1 majuscule</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Terrain de jeu</translation>
    </message>
    <message>
        <source>Type %1 with %2, holding Shift.</source>
        <translation>Tape %1 avec %2 en tenant Maj.</translation>
    </message>
    <message>
        <source>Type %1 with %2.</source>
        <translation>Tape %1 avec %2.</translation>
    </message>
    <message>
        <source>1 second left.</source>
        <translation>Encore 1 seconde.</translation>
    </message>
    <message>
        <source>%1 seconds left.</source>
        <translation>Encore %1 secondes.</translation>
    </message>
    <message>
        <source>Score %1, %2, level %3.</source>
        <translation>Score %1, %2, niveau %3.</translation>
    </message>
    <message>
        <source>1 life</source>
        <translation>1 vie</translation>
    </message>
    <message>
        <source>%1 lives</source>
        <translation>%1 vies</translation>
    </message>
    <message>
        <source>The rival has caught you.</source>
        <translation>L&apos;adversaire t&apos;a rattrapé.</translation>
    </message>
    <message>
        <source>You lead; the rival is close behind.</source>
        <translation>Tu mènes ; l&apos;adversaire est juste derrière.</translation>
    </message>
    <message>
        <source>You lead; the rival is behind.</source>
        <translation>Tu mènes ; l&apos;adversaire est derrière.</translation>
    </message>
    <message>
        <source>You lead; the rival is far behind.</source>
        <translation>Tu mènes ; l&apos;adversaire est loin derrière.</translation>
    </message>
    <message>
        <source>Wrong key: %1.</source>
        <translation>Mauvaise touche : %1.</translation>
    </message>
    <message>
        <source>Wait for the next key.</source>
        <translation>Attends la touche suivante.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Key %1 of %2: %3, typed with %4, at %5, %6. Arrow keys move it, Shift with an arrow moves it further, Tab goes to the next key, Shift+Tab to the one before, Enter opens its fields, Escape is Done.</source>
        <translation>Touche %1 sur %2 : %3, tapée avec %4, à %5, %6. Les flèches la déplacent, Maj avec une flèche la déplace plus loin, Tab passe à la touche suivante, Maj+Tab à la précédente, Entrée ouvre ses champs, Échap vaut Terminé.</translation>
    </message>
    <message>
        <source>Press PLAY to start.</source>
        <translation>Appuie sur PLAY pour commencer.</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Tape : %1</translation>
    </message>
    <message>
        <source>Type the word %1.</source>
        <translation>Tape le mot %1.</translation>
    </message>
    <message>
        <source>Paused. Press RESUME to go on.</source>
        <translation>En pause. Appuie sur RESUME pour continuer.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Partie finie.</translation>
    </message>
    <message>
        <source>Press PLAY to play again.</source>
        <translation>Appuie sur PLAY pour rejouer.</translation>
    </message>
    <message>
        <source>Lesson, level %1</source>
        <translation>Leçon, niveau %1</translation>
    </message>
    <message>
        <source>Bonus challenge</source>
        <translation>Défi bonus</translation>
    </message>
    <message>
        <source>Text practice</source>
        <translation>Exercice de texte</translation>
    </message>
    <message>
        <source>Racing game, level %1</source>
        <translation>Course, niveau %1</translation>
    </message>
    <message>
        <source>Key-map editor</source>
        <translation>Éditeur de disposition</translation>
    </message>
    <message>
        <source>Next key</source>
        <translation>Touche suivante</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>PLAY</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Previous key</source>
        <translation>Touche précédente</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>RESUME</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Pimwick can not show &quot;%1&quot;: the picture is too large (more than %2 million pixels).</source>
        <translation>Pimwick ne peut pas afficher « %1 » : l&apos;image est trop grande (plus de %2 millions de pixels).</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Sort by this column; click again to reverse</source>
        <translation>Trier selon cette colonne ; un autre clic inverse l&apos;ordre</translation>
    </message>
    <message>
        <source>Class History</source>
        <translation>Historique des leçons</translation>
    </message>
    <message>
        <source>User :</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>    Date/Time</source>
        <translation>    Date/Heure</translation>
    </message>
    <message>
        <source>WPM  Accu.</source>
        <translation>MPM  Préc.</translation>
    </message>
    <message>
        <source>Target/Mistypes</source>
        <translation>Cible/Erreurs</translation>
    </message>
    <message>
        <source>Top 4 
errors</source>
        <translation>4 pires
erreurs</translation>
    </message>
    <message>
        <source>Practiced keys</source>
        <translation>Touches travaillées</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Export text</source>
        <translation>&amp;Exporter en texte</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exporter en &amp;CSV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>You are using Picture Font.  The &quot;Export Text&quot; can not export the picture font information.  Do you still want to continue?</source>
        <translation>Tu utilises une police d&apos;images.  « Exporter en texte » ne peut pas exporter la police d&apos;images.  Veux-tu continuer quand même ?</translation>
    </message>
    <message>
        <source>The class history could not be exported. %s</source>
        <translation>L&apos;historique n&apos;a pas pu être exporté. %s</translation>
    </message>
    <message>
        <source>Can NOT open the user&apos;s practice history file %s.  Please make sure it is in  the same directory as  Pimwick.</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;historique %s de l&apos;utilisateur.  Vérifie qu&apos;il est dans le même dossier que Pimwick. </translation>
    </message>
    <message>
        <source>Do you want to create a new file?</source>
        <translation>Veux-tu créer un nouveau fichier ?</translation>
    </message>
    <message>
        <source>The practice history file %s is damaged. Its whole records are shown; nothing is written to it.</source>
        <translation>Le fichier d&apos;historique %s est endommagé. Ses enregistrements complets sont affichés ; rien n&apos;y est écrit.</translation>
    </message>
    <message>
        <source>The practice history file %s is damaged. Do you want to keep it as %s.bad and start a new file?</source>
        <translation>Le fichier d&apos;historique %s est endommagé. Veux-tu le garder sous le nom %s.bad et commencer un nouveau fichier ?</translation>
    </message>
    <message>
        <source>The practice history file %s could not be kept as %s.bad. It is left as it is and this game is not recorded.</source>
        <translation>Le fichier d&apos;historique %s n&apos;a pas pu être gardé sous le nom %s.bad. Il reste tel quel et cette partie n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Pimwick&apos;s Razire Vadid  Training Report       Name:  %s</source>
        <translation>Razire Vadid de Pimwick  Bilan d&apos;entraînement       Nom :  %s</translation>
    </message>
    <message>
        <source>Pimwick&apos;s Razire Vadid  Training Report       Name:  %s    Page: %d</source>
        <translation>Razire Vadid de Pimwick  Bilan d&apos;entraînement       Nom :  %s    Page : %d</translation>
    </message>
    <message>
        <source>    Date/Time         WPM  Accu. Target/Error Top Errors  Practiced Characters</source>
        <translation>    Date/Heure        MPM  Préc  Cible/Err.   Pires err.  Caractères travaillés</translation>
    </message>
    <message>
        <source>Pimwick&apos;s Razire Vadid  Training Report       Name:  %.60s    Page: %d</source>
        <translation>Razire Vadid de Pimwick  Bilan d&apos;entraînement       Nom :  %.60s    Page : %d</translation>
    </message>
    <message>
        <source>Progress History</source>
        <translation>Historique des progrès</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Not enough system resource. Can not print!</source>
        <translation>Ressources système insuffisantes. Impression impossible !</translation>
    </message>
    <message>
        <source>Class history</source>
        <translation>Historique des leçons</translation>
    </message>
    <message>
        <source>Each game: date and time, words a minute, accuracy, targets and mistypes, the top four errors and the practised keys</source>
        <translation>Chaque partie : date et heure, mots par minute, précision, cibles et erreurs, les quatre pires erreurs et les touches travaillées</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Fail to paint bitmap in memory DC</source>
        <translation>Impossible de dessiner l&apos;image en mémoire</translation>
    </message>
    <message>
        <source>Please enter an integer between 0 and 49.</source>
        <translation>Entre un nombre entier entre 0 et 49.</translation>
    </message>
    <message>
        <source>Key-number can not be larger than the Last-key.</source>
        <translation>Le numéro de touche ne peut pas dépasser la dernière touche.</translation>
    </message>
    <message>
        <source>Edit Key Map</source>
        <translation>Modifier la disposition</translation>
    </message>
    <message>
        <source>Finger to use</source>
        <translation>Doigt à utiliser</translation>
    </message>
    <message>
        <source>Key No.</source>
        <translation>Touche n°</translation>
    </message>
    <message>
        <source>Without Shift Key</source>
        <translation>Sans Maj</translation>
    </message>
    <message>
        <source>With Shift Key</source>
        <translation>Avec Maj</translation>
    </message>
    <message>
        <source>Last Key</source>
        <translation>Dernière touche</translation>
    </message>
    <message>
        <source>Use ENTER key</source>
        <translation>Utiliser la touche ENTRÉE</translation>
    </message>
    <message>
        <source>Disable this key</source>
        <translation>Désactiver cette touche</translation>
    </message>
    <message>
        <source>Does NOT use shift-key</source>
        <translation>N&apos;utilise PAS Maj</translation>
    </message>
    <message>
        <source>Use Picture Font File</source>
        <translation>Utiliser la police d&apos;images</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>Doigt %1</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; cannot be kept: its name has characters outside the Western character set. Please choose another font.</source>
        <translation>La police « %1 » ne peut pas être gardée : son nom contient des caractères hors du jeu occidental. Choisis une autre police.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; cannot be kept: its name is longer than %2 characters. Please choose another font.</source>
        <translation>La police « %1 » ne peut pas être gardée : son nom dépasse %2 caractères. Choisis une autre police.</translation>
    </message>
    <message>
        <source>This map announces %1 keys; only the first %2 can be edited.  </source>
        <translation>Cette disposition annonce %1 touches ; seules les %2 premières peuvent être modifiées.  </translation>
    </message>
    <message>
        <source>Keys %1 lie outside the keyboard area.  Their markers are shown at the nearest place inside it; a key moves only when you drag its marker.</source>
        <translation>Les touches %1 sont hors du clavier.  Leurs repères sont placés à l&apos;endroit le plus proche à l&apos;intérieur ; une touche ne bouge que si tu tires son repère.</translation>
    </message>
    <message>
        <source>Open Keyboard Layout Map File</source>
        <translation>Ouvrir une disposition de clavier</translation>
    </message>
    <message>
        <source>This file does not seem to be Keyboard Layout Map file!  You are suggested to choose another file.</source>
        <translation>Ce fichier ne semble pas être une disposition de clavier !  Il vaut mieux en choisir un autre.</translation>
    </message>
    <message>
        <source>Can NOT open the Keyboard Layout Map File!</source>
        <translation>Impossible d&apos;ouvrir le fichier de disposition de clavier !</translation>
    </message>
    <message>
        <source>You have opened a keyboard layout map file. Do you also want to use the custom-tag to display the characters specified in the file?</source>
        <translation>Tu as ouvert une disposition de clavier. Veux-tu aussi utiliser les étiquettes personnalisées pour afficher les caractères du fichier ?</translation>
    </message>
    <message>
        <source>The Keyboard Layout Map File %1 is damaged: it ends before its last key. Please choose another file.</source>
        <translation>Le fichier de disposition de clavier %1 est endommagé : il s&apos;arrête avant sa dernière touche. Choisis un autre fichier.</translation>
    </message>
    <message>
        <source>The path of this map is too long to be kept (at most %1 characters). Please move it to a shorter path.</source>
        <translation>Le chemin de cette disposition est trop long pour être gardé (%1 caractères au plus). Déplace-la vers un chemin plus court.</translation>
    </message>
    <message>
        <source>The path of this picture font is too long to be kept (at most %1 characters). Please move it to a shorter path.</source>
        <translation>Le chemin de cette police d&apos;images est trop long pour être gardé (%1 caractères au plus). Déplace-la vers un chemin plus court.</translation>
    </message>
    <message>
        <source>The path of this picture is too long to be kept (at most %1 characters). Please move it to a shorter path.</source>
        <translation>Le chemin de cette image est trop long pour être gardé (%1 caractères au plus). Déplace-la vers un chemin plus court.</translation>
    </message>
</context>
<context>
    <name>LearnerOptions</name>
    <message>
        <source>The options file %s was not found. This learner starts again from the default options.</source>
        <translation>Le fichier d&apos;options %s est introuvable. Cet élève repart des options par défaut.</translation>
    </message>
    <message>
        <source>The options file %s is damaged. This learner starts again from the default options.</source>
        <translation>Le fichier d&apos;options %s est endommagé. Cet élève repart des options par défaut.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Abort	Ctrl+A</source>
        <translation>&amp;Arrêter	Ctrl+A</translation>
    </message>
    <message>
        <source>Play &amp;Racing Game	Ctrl+R</source>
        <translation>Jouer à la &amp;course	Ctrl+R</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Très lent</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Modéré</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Adaptative</translation>
    </message>
    <message>
        <source>User Define...</source>
        <translation>Personnaliser...</translation>
    </message>
    <message>
        <source>&amp;Key Set</source>
        <translation>&amp;Touches</translation>
    </message>
    <message>
        <source>Predefined Key Sets</source>
        <translation>Jeux de touches prédéfinis</translation>
    </message>
    <message>
        <source>LEVEL %d</source>
        <translation>NIVEAU %d</translation>
    </message>
    <message>
        <source>Numerical Key Pad</source>
        <translation>Pavé numérique</translation>
    </message>
    <message>
        <source>EXAM</source>
        <translation>EXAMEN</translation>
    </message>
    <message>
        <source>Open Text File...</source>
        <translation>Ouvrir un fichier texte...</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Difficulté</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>General Player</source>
        <translation>Joueur moyen</translation>
    </message>
    <message>
        <source>Skilled Player</source>
        <translation>Joueur expérimenté</translation>
    </message>
    <message>
        <source>Show hand</source>
        <translation>Montrer la main</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>List High Scores...</source>
        <translation>Voir les meilleurs scores...</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Remettre à zéro...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Sound Volume</source>
        <translation>Volume sonore</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Keyboard Layout Maps</source>
        <translation>Dispositions de clavier</translation>
    </message>
    <message>
        <source>Load  Keyboard Layout Map...</source>
        <translation>Charger une disposition de clavier...</translation>
    </message>
    <message>
        <source>Use as Default</source>
        <translation>Utiliser par défaut</translation>
    </message>
    <message>
        <source>Picture Fonts</source>
        <translation>Polices d&apos;images</translation>
    </message>
    <message>
        <source>Use Picture Font</source>
        <translation>Utiliser la police d&apos;images</translation>
    </message>
    <message>
        <source>Load Picture Font...</source>
        <translation>Charger une police d&apos;images...</translation>
    </message>
    <message>
        <source>Custom Backgrounds</source>
        <translation>Fonds personnalisés</translation>
    </message>
    <message>
        <source>Load Background Bitmap...</source>
        <translation>Charger une image de fond...</translation>
    </message>
    <message>
        <source>Create Key-Map</source>
        <translation>Créer une disposition</translation>
    </message>
    <message>
        <source>Font for Razire Vadid...</source>
        <translation>Police pour Razire Vadid...</translation>
    </message>
    <message>
        <source>Font for Racing Game...</source>
        <translation>Police pour la course...</translation>
    </message>
    <message>
        <source>Use Custom Tag</source>
        <translation>Étiquettes personnalisées</translation>
    </message>
    <message>
        <source>Choose Tag Color...</source>
        <translation>Couleur des étiquettes...</translation>
    </message>
    <message>
        <source>Choose Tag Font...</source>
        <translation>Police des étiquettes...</translation>
    </message>
    <message>
        <source>Restore Default Background</source>
        <translation>Rétablir le fond par défaut</translation>
    </message>
    <message>
        <source>Restore Custom Background</source>
        <translation>Rétablir le fond personnalisé</translation>
    </message>
    <message>
        <source>Use Preferred Screen Size</source>
        <translation>Taille d&apos;écran préférée</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Utilisateur</translation>
    </message>
    <message>
        <source>Select User...</source>
        <translation>Choisir l&apos;utilisateur...</translation>
    </message>
    <message>
        <source>Add User...</source>
        <translation>Ajouter un utilisateur...</translation>
    </message>
    <message>
        <source>Delete User...</source>
        <translation>Supprimer un utilisateur...</translation>
    </message>
    <message>
        <source>View Class History...</source>
        <translation>Historique des leçons...</translation>
    </message>
    <message>
        <source>View Analysis Report...</source>
        <translation>Rapport d&apos;analyse...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Pim_wick...</source>
        <translation>À &amp;propos de Pim_wick...</translation>
    </message>
    <message>
        <source>Pim, help me!</source>
        <translation>Pim, aide-moi !</translation>
    </message>
    <message>
        <source>&amp;Back to Razire Vadid	Ctrl+R</source>
        <translation>&amp;Retour à Razire Vadid	Ctrl+R</translation>
    </message>
    <message>
        <source>Start Level</source>
        <translation>Niveau de départ</translation>
    </message>
    <message>
        <source>Level %d</source>
        <translation>Niveau %d</translation>
    </message>
    <message>
        <source>Rival Keeps My Pace</source>
        <translation>L&apos;adversaire suit mon rythme</translation>
    </message>
    <message>
        <source>&amp;Pause	Ctrl+P</source>
        <translation>&amp;Pause	Ctrl+P</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Racing game menu</source>
        <translation>Menu de la course</translation>
    </message>
    <message>
        <source>Typing class menu</source>
        <translation>Menu du cours de frappe</translation>
    </message>
    <message>
        <source>Speak the Keys</source>
        <translation>Annoncer les touches</translation>
    </message>
    <message>
        <source>Pim&apos;s &amp;practice</source>
        <translation>L&apos;e&amp;xercice de Pim</translation>
    </message>
    <message>
        <source>&amp;Family page...</source>
        <translation>Page de la &amp;famille...</translation>
    </message>
</context>
<context>
    <name>PimsPractice</name>
    <message>
        <source>Pim&apos;s practice is made from your own games, and there are none yet. Play a game first: Pim will watch which keys need a little more practice!</source>
        <translation>L&apos;exercice de Pim se fait avec tes propres parties, et il n&apos;y en a pas encore. Joue d&apos;abord une partie : Pim verra quelles touches demandent un peu plus d&apos;entraînement !</translation>
    </message>
    <message>
        <source>Well done! Pim found no weak keys in your recent games. Keep playing, and Pim&apos;s practice will pick the keys that give you trouble.</source>
        <translation>Bravo ! Pim n&apos;a trouvé aucune touche faible dans tes dernières parties. Continue à jouer, et l&apos;exercice de Pim choisira les touches qui te posent problème.</translation>
    </message>
    <message>
        <source>Pim&apos;s practice for %s: these keys come most often, the weakest first. Good luck!</source>
        <translation>L&apos;exercice de Pim pour %s : ces touches viennent le plus souvent, la plus faible d&apos;abord. Bonne chance !</translation>
    </message>
    <message>
        <source>Pim&apos;s practice    before    after</source>
        <translation>Exercice de Pim   avant     après</translation>
    </message>
</context>
<context>
    <name>PlayField</name>
    <message>
        <source>Learner: %s</source>
        <translation>Élève : %s</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Hello, are you ready to check out Pimwick&apos;s home?</source>
        <translation>Bonjour, prêt à découvrir la maison de Pimwick ?</translation>
    </message>
    <message>
        <source>Click to visit</source>
        <translation>Clique pour visiter</translation>
    </message>
    <message>
        <source>    Please click here to visit Pimwick&apos;s home.    </source>
        <translation>    Clique ici pour aller chez Pimwick.    </translation>
    </message>
    <message>
        <source>No web browser could be started to show Pimwick&apos;s home page.</source>
        <translation>Aucun navigateur n&apos;a pu être lancé pour afficher la page de Pimwick.</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>À VOS MARQUES</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>PRÊTS</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>PARTEZ</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>PARTIE FINIE</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>RÉESSAIE</translation>
    </message>
    <message>
        <source>Practice Makes Perfect</source>
        <translation>C&apos;est en forgeant qu&apos;on devient forgeron</translation>
    </message>
    <message>
        <source>Enter the first character to start.  Type as fast as you can!</source>
        <translation>Tape le premier caractère pour commencer.  Tape aussi vite que possible !</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>The text file %1 cannot be used: line %2 holds %3.</source>
        <translation>Le fichier texte %1 ne peut pas servir : la ligne %2 contient %3.</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8 text</source>
        <translation>des octets qui ne sont pas du texte UTF-8</translation>
    </message>
    <message>
        <source>the character U+%1, which is not in the Windows-1252 character set</source>
        <translation>le caractère U+%1, absent du jeu de caractères Windows-1252</translation>
    </message>
    <message>
        <source>a NUL byte</source>
        <translation>un octet NUL</translation>
    </message>
    <message>
        <source>the control byte 0x%1</source>
        <translation>l&apos;octet de contrôle 0x%1</translation>
    </message>
    <message>
        <source>The text file %1 is empty.</source>
        <translation>Le fichier texte %1 est vide.</translation>
    </message>
    <message>
        <source>%1 is not a text file: it is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier texte : ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The text file %1 is too large: at most 16 MB can be opened.</source>
        <translation>Le fichier texte %1 est trop gros : 16 Mo au plus peuvent être ouverts.</translation>
    </message>
    <message>
        <source>Words/Minute</source>
        <translation>Mots/minute</translation>
    </message>
    <message>
        <source>Highest  WPM</source>
        <translation>MPM max.</translation>
    </message>
    <message>
        <source>You are using Picture Font.  If the text file you are going to use contains keys without corresponding Picture Font characters, these keys will be displayed as blank.</source>
        <translation>Tu utilises une police d&apos;images.  Si le fichier texte contient des touches sans caractère dans la police d&apos;images, elles resteront vides.</translation>
    </message>
    <message>
        <source>Sorry! The function is not designed to be used with picture font.</source>
        <translation>Désolé ! Cette fonction n&apos;est pas prévue pour une police d&apos;images.</translation>
    </message>
</context>
<context>
    <name>Racing</name>
    <message>
        <source>Good! Keep going!</source>
        <translation>Bien ! Continue !</translation>
    </message>
    <message>
        <source>Very good! You have done a great job!</source>
        <translation>Très bien ! Tu as fait du beau travail !</translation>
    </message>
    <message>
        <source>Excellent! Can you do better?!</source>
        <translation>Excellent ! Peux-tu faire mieux ?!</translation>
    </message>
    <message>
        <source>Incredible! See how far can you go!</source>
        <translation>Incroyable ! Voyons jusqu&apos;où tu iras !</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L&apos;accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>There was not enough space on the disk for %1.</source>
        <translation>Il n&apos;y avait pas assez de place sur le disque pour %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, a device or a pipe, not a file.</source>
        <translation>%1 est un dossier, un périphérique ou un tube, pas un fichier.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Une erreur inattendue s&apos;est produite en accédant à %1.</translation>
    </message>
    <message>
        <source>%1 could not be read when the program started, so it is not saved over. Your changes last until the program ends.</source>
        <translation>%1 n&apos;a pas pu être lu au démarrage : il n&apos;est donc pas écrasé. Tes changements durent jusqu&apos;à la fin du programme.</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>Highscores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Ton nom :</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Reset Highscores List</source>
        <translation>Remettre les scores à zéro</translation>
    </message>
    <message>
        <source>You are about to delete all the highscores.  </source>
        <translation>Tu vas effacer tous les meilleurs scores.  </translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>En es-tu sûr ?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>W/M</source>
        <translation>M/M</translation>
    </message>
    <message>
        <source>A</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>K</source>
        <translation>T</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>%1. %2, score %3, level %4, %5 words a minute, accuracy %6 percent, %7, %8</source>
        <translation>%1. %2, score %3, niveau %4, %5 mots par minute, précision %6 pour cent, %7, %8</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>predefined keys</source>
        <translation>touches prédéfinies</translation>
    </message>
    <message>
        <source>user keys</source>
        <translation>touches personnelles</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Can not find the Midi device dirver!</source>
        <translation>Pilote de périphérique MIDI introuvable !</translation>
    </message>
    <message>
        <source>The specified device identifier is out of range.</source>
        <translation>L&apos;identifiant de périphérique indiqué est hors limites.</translation>
    </message>
    <message>
        <source>The specified resource is already allocated.</source>
        <translation>La ressource indiquée est déjà occupée.</translation>
    </message>
    <message>
        <source>The system is unable to allocate or lock memory.</source>
        <translation>Le système ne peut pas allouer ou verrouiller de mémoire.</translation>
    </message>
    <message>
        <source>The specified pointer or structure is invalid.</source>
        <translation>Le pointeur ou la structure indiqués ne sont pas valides.</translation>
    </message>
    <message>
        <source>No MIDI port was found. This error occurs only when the mapper is opened.</source>
        <translation>Aucun port MIDI n&apos;a été trouvé. Cette erreur ne survient qu&apos;à l&apos;ouverture du mappeur.</translation>
    </message>
</context>
<context>
    <name>Typing</name>
    <message>
        <source>The hand-drawing only suggests which finger to use. The relative positions among fingers are not suggested.</source>
        <translation>La main dessinée indique seulement quel doigt utiliser. Elle ne montre pas la position des doigts entre eux.</translation>
    </message>
    <message>
        <source>I see !</source>
        <translation>Compris !</translation>
    </message>
    <message>
        <source>The key set is empty. Please enter at least one character to practise; the previous key set stays.</source>
        <translation>Le jeu de touches est vide. Entre au moins un caractère à travailler ; le jeu précédent est conservé.</translation>
    </message>
    <message>
        <source>User Defined Keyset</source>
        <translation>Jeu de touches personnalisé</translation>
    </message>
    <message>
        <source>Please enter the characters you want to practice.</source>
        <translation>Entre les caractères que tu veux travailler.</translation>
    </message>
    <message>
        <source> include ENTER key</source>
        <translation> avec la touche ENTRÉE</translation>
    </message>
    <message>
        <source>User Defined Speed</source>
        <translation>Vitesse personnalisée</translation>
    </message>
    <message>
        <source>Please move the tab to your desired time interval between two key events</source>
        <translation>Déplace le curseur sur l&apos;intervalle voulu entre deux touches</translation>
    </message>
    <message>
        <source>second(s)</source>
        <translation>seconde(s)</translation>
    </message>
    <message>
        <source>Characters to practise</source>
        <translation>Caractères à travailler</translation>
    </message>
    <message>
        <source>Time between two keys</source>
        <translation>Temps entre deux touches</translation>
    </message>
    <message>
        <source>Seconds between two keys</source>
        <translation>Secondes entre deux touches</translation>
    </message>
    <message>
        <source>About the Hand Drawing</source>
        <translation>À propos de la main dessinée</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source>Delete a user</source>
        <translation>Supprimer un utilisateur</translation>
    </message>
    <message>
        <source>Also delete the user&apos;s record &amp;file</source>
        <translation>Supprimer aussi le &amp;fichier de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Delete It</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Select the user :</source>
        <translation>&amp;Choisir l&apos;utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Enter the password :</source>
        <translation>&amp;Entrer le mot de passe :</translation>
    </message>
    <message>
        <source>Become a new user</source>
        <translation>Nouvel utilisateur</translation>
    </message>
    <message>
        <source>Please enter your name and password.</source>
        <translation>Entre ton nom et ton mot de passe.</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Ton &amp;nom :</translation>
    </message>
    <message>
        <source>Enter up to 8 characters as the password to access your personal practice record:</source>
        <translation>Entre jusqu&apos;à 8 caractères comme mot de passe de ton historique personnel :</translation>
    </message>
    <message>
        <source>Your &amp;Password:</source>
        <translation>Ton &amp;mot de passe :</translation>
    </message>
    <message>
        <source>Please enter up to 8 characters as the filename of your record file:(example: Pimwick for Pimwick.usr)</source>
        <translation>Entre jusqu&apos;à 8 caractères comme nom de ton fichier :(exemple : Pimwick pour Pimwick.usr)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Select User</source>
        <translation>Choisir l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Please select a user from the list-box. Your progress will be recorded to the corresponding user history file.   If you can not find your name here, you have to add your name to the user-list by clicking on the menu item &lt;User/Add User&gt;.</source>
        <translation>Choisis un utilisateur dans la liste. Tes progrès seront notés dans son fichier d&apos;historique.   Si tu ne trouves pas ton nom ici, ajoute-le à la liste avec le menu &lt;Utilisateur/Ajouter un utilisateur&gt;.</translation>
    </message>
    <message>
        <source>User&apos;s &amp;Name</source>
        <translation>&amp;Nom de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Add New User</source>
        <translation>&amp;Ajouter un utilisateur</translation>
    </message>
    <message>
        <source>Can NOT open the file USERS.REC. A new USERS.REC will be created.</source>
        <translation>Impossible d&apos;ouvrir le fichier USERS.REC. Un nouveau USERS.REC sera créé.</translation>
    </message>
    <message>
        <source>The password you entered is not correct!</source>
        <translation>Le mot de passe saisi n&apos;est pas correct !</translation>
    </message>
    <message>
        <source>No valid user name is selected!  Please select it again.</source>
        <translation>Aucun nom d&apos;utilisateur valide n&apos;est choisi !  Choisis-le à nouveau.</translation>
    </message>
    <message>
        <source>The user name you just entered has been used already. Please enter another one.</source>
        <translation>Ce nom d&apos;utilisateur est déjà pris. Entre-en un autre.</translation>
    </message>
    <message>
        <source>The filename you just entered has been used already.  Please enter another one.</source>
        <translation>Ce nom de fichier est déjà pris.  Entre-en un autre.</translation>
    </message>
    <message>
        <source>All fields must be filled</source>
        <translation>Tous les champs doivent être remplis</translation>
    </message>
    <message>
        <source>Please Enter A New User Name</source>
        <translation>Entre un nouveau nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Entre au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Please enter a plain file name: 1 to 8 characters, without \, / or : or control characters, not beginning with a dot.</source>
        <translation>Entre un nom de fichier simple : 1 à 8 caractères, sans \, / ni : ni caractères de contrôle, sans point au début.</translation>
    </message>
    <message>
        <source>A user name can not hold control characters. Please enter another one.</source>
        <translation>Un nom d&apos;utilisateur ne peut pas contenir de caractères de contrôle. Entre-en un autre.</translation>
    </message>
    <message>
        <source>The file USERS.REC is damaged and could not be kept as USERS.REC.bad. It is left as it is.</source>
        <translation>Le fichier USERS.REC est endommagé et n&apos;a pas pu être gardé sous le nom USERS.REC.bad. Il reste tel quel.</translation>
    </message>
    <message>
        <source>The record file name %s of this user is not a plain file name in this folder. It is not used.</source>
        <translation>Le nom de fichier %s de cet utilisateur n&apos;est pas un simple nom de fichier de ce dossier. Il n&apos;est pas utilisé.</translation>
    </message>
    <message>
        <source>The password could not be stored. Please try again.</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré. Réessaie.</translation>
    </message>
    <message>
        <source>The password library could not be started. Pimwick will end.</source>
        <translation>La bibliothèque des mots de passe n&apos;a pas pu démarrer. Pimwick va se fermer.</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>File name of your record</source>
        <translation>Nom de ton fichier</translation>
    </message>
    <message>
        <source>Up to 8 characters, for example Pimwick for Pimwick.usr</source>
        <translation>Jusqu&apos;à 8 caractères, par exemple Pimwick pour Pimwick.usr</translation>
    </message>
    <message>
        <source>The file USERS.REC is damaged. Do you want to keep it as USERS.REC.bad and start a new list of users?</source>
        <translation>Le fichier USERS.REC est endommagé. Veux-tu le garder sous le nom USERS.REC.bad et commencer une nouvelle liste d&apos;utilisateurs ?</translation>
    </message>
    <message>
        <source>The file USERS.REC is too large to be a list of users (over 16 MiB). It is left as it is.</source>
        <translation>Le fichier USERS.REC est trop gros pour être une liste d&apos;utilisateurs (plus de 16 Mio). Il reste tel quel.</translation>
    </message>
</context>
</TS>
