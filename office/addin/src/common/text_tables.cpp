/*
 * Defines the literal rows that the header declares. Each Row holds one text in Spanish, English,
 * Italian, German and French, in that index order, and every entry is a string literal with static
 * storage, so the pointers stay valid for the whole process. The command table pairs each command
 * key with a kind number, a caption and a tooltip. The other rows are single texts: titles,
 * messages, the save-copy prefix, and the labels and buttons of the text and table forms. Nothing
 * here is computed; other code picks a row and then an index into it.
 */
#include "common/text_tables.h"

namespace vlmtrd::texts {

// There are sixteen command rows, as the array size requires. Kind 1 marks the fourteen commands
// that have both a caption and a tooltip. Kind 2 marks the one row with only a caption, whose
// tooltips are empty, and kind 3 the one row with only a tooltip. In captions the ampersand marks
// the Windows access key, so moving it changes the key the user presses. A missing text is an
// empty string, never a null pointer.
const std::array<CommandRow, 16> kCommands = {{
    {"Mark",
     1,
     {"&Marcar", "&Mark", "&Marca", "&Markieren", "&Marquer"},
     {"Marcar Texto para no Traducir", "Mark Text for no translation", "Evidenzia per non tradurre",
      "Zum nicht übersetzen markieren", "Marquer Texte à ne pas traduire"}},
    {"UnMark",
     1,
     {"&Desmarcar", "&Unmark", "&Smarca", "Markierung &löschen", "&Démarquer"},
     {"Desmarcar Texto para traducir", "Unmark Text for translate", "Rimuovi evidenziatore",
      "Markierung löschen", "Démarquer Texte à traduire"}},
    {"Translate",
     1,
     {"&Traducir", "&Translate", "&Traduci", "&Übersetzen", "&Traduire"},
     {"Traducir Texto", "Translate Text", "Traduci il testo", "Text übersetzen", "Traduire Texte"}},
    {"TranslateText",
     1,
     {"&Textos", "&Texts", "&Testi", "&Texte", "&Textes"},
     {"Traduce textos", "Translate texts", "Traduci i testi", "Texte übersetzen",
      "Traduire textes"}},
    {"TranslateTable",
     1,
     {"Ta&blas", "Ta&bles", "Ta&vole", "Ta&bellen", "Ta&bleaux"},
     {"Traduce tablas", "Translate tables", "Traduci le tavole", "Tabellen übersetzen",
      "Traduire tableaux"}},
    {"TranslateEMail",
     1,
     {"&E-mail", "&E-mail", "&E-mail", "&E-mail", "&E-mail"},
     {"Traduce E-mail", "Translate E-mail", "Traduci E-mail", "E-mail übersetzen",
      "Traduire E-mail"}},
    {"TranslateWeb",
     1,
     {"Página &Web", "&Web page", "Pagina &Web", "&Web Seite", "Page &Web"},
     {"Traduce página Web", "Translate Web page", "Traduci la pagina Web", "Web Seite übersetzen",
      "Traduire la page Web"}},
    {"Options",
     1,
     {"&Opciones", "&Options", "&Opzioni", "&Optionen", "&Options"},
     {"Opciones de Traducción", "Translation Options", "Opzioni", "Optionen",
      "Options de Traduction"}},
    {"Glossmith",
     1,
     {"&Editar Diccionarios", "&Dictionary Editor", "Modifica del &Dizionario", "Wö&rterbücher",
      "&Edition de Dictionnaire"},
     {"Edición de Diccionarios", "Dictionary Edition", "Modifica del Dizionario", "Wörterbücher",
      "Edition de Dictionnaire"}},
    {"WEBVerbforges",
     1,
     {"&Conjugar verbos", "Verb &Conjugation", "&Coniuga Verbi", "Verb &Konjugation", "&Conjuguer"},
     {"Conjugar verbos", "Verb conjugation", "Coniugazione di verbi", "Verb Konjugation",
      "Conjuguer"}},
    {"WEBDict",
     1,
     {"&Buscar palabra en el diccionario", "&Find word in the dictionary",
      "Cerca &parola nel dizionario", "&Finden Wort im Wörterbuch",
      "&Rechercher mot dans le dictionnaire"},
     {"Buscar palabras en el diccionario del sitio Web", "Find words in the Web site dictionary",
      "Cerca parola nel dizionario del sito Web", "Finden Wort im Webseitewörterbuch",
      "Rechercher mots dans le dictionnaire du site Web"}},
    {"WEBSite",
     1,
     {"Sitio &Web", "&Web site", "Sito &Web", "&Webseite", "Site &Web"},
     {"Sitio Web de la Compañía", "Company Web site", "Sito Web della azienda",
      "Gesellschaft Webseite", "Site Web de la Compagnie"}},
    {"WEBHumanTrd",
     1,
     {"Traducir por &profesionales", "Translate by &professionals", "Traduci &per specialisti",
      "&Humanübersetzung", "Traduction &par des professionnels"},
     {"Envia el documento activo al sitio Web para su traducción",
      "Send the active document to the Web site to be translated",
      "Invia il documento attivo al sito Web per tradurre",
      "Sendet das Aktivdokument nach Website zum Übersetzen",
      "Envoyer le document actif au site Web pour traduction"}},
    {"ProgAbout",
     1,
     {"&Acerca de ...", "&About ...", "Su&l ...", "I&nfo über ...", "A &propos de ..."},
     {"Acerca del Traductor de Idiomas", "About Language Translator", "Sul Traduttore di Lingua",
      "Über den Sprachübersetzer", "A propos du Traducteur de Langues"}},
    {"TextLabel",
     2,
     {"Idiomas:", "Languages:", "Lingue:", "Sprachen:", "Langues:"},
     {"", "", "", "", ""}},
    {"TrdLangCombo",
     3,
     {"", "", "", "", ""},
     {"Idiomas de traducción", "Translation Languages", "Lingua di traduzione",
      "Übersetzungsrichtung", "Langues de traduction"}},
}};

// Unlike kToolBarWords, the menu word follows the five-language index.
const Row kMenuWords = {"Traductor", "Translator", "Traduttore", "Übersetzer", "Traducteur"};
// These two entries are not indexed by language: each is one fixed word used whatever the
// interface language is.
const std::array<const char*, 2> kToolBarWords = {"Velmora", "QuintorPro"};

// This is one of three toolbar title rows, one per edition. Its English and German entries are the
// same English text.
const Row kTitleLumbra = {"Barra de Herramientas Velmora", "Velmora Office Toolbar",
                          "Barra degli Strumenti Velmora", "Velmora Office Toolbar",
                          "Barre d'outils Velmora Office"};
// This is the title row of a second edition, in the same five-language order.
const Row kTitleQuintorPro = {"Traductor Marvisco", "Marvisco Translator", "Traduttore Marvisco",
                              "Marvisco Übersetzer", "Traducteur Marvico"};
// This row covers every edition that the two rows above do not.
const Row kTitleOther = {"Traductor de Office Velmora", "Velmora Office Translator",
                         "Traduttore di Office Velmora", "Velmora Office Übersetzer",
                         "Traducteur d'Office Velmora"};

// This message is shown when a command needs a selection and finds none.
const Row kMsgSelectionRequired = {"¡Se requiere una selección!", "Selection is required!",
                                   "È necessario una selezione!", "Eine Auswahl erforderlich!",
                                   "Une sélection est requise !"};
// Each entry ends in a space because the document name follows it directly. When the state's
// PrefixTranslationOf holds the English entry, TranslationCopyPath turns folder C:\Docs and name
// Sales.xls into C:\Docs\Translation of Sales.xls.
const Row kPrefixTranslationOf = {"Traduccion de ", "Translation of ", "Traduzione da ",
                                  "Übersetzung von ", "Traduction de "};
// This is a yes/no question: SendHumanTranslation goes on to save and send the document only when
// the answer is Yes.
const Row kMsgSendToWeb = {
    "El documento activo será enviado al sitio Web para su traducción. ¿Continuo?",
    "The active document will be sent to the Web site to be translated. Do you want to continue?",
    "Il documento attivo sarà inviato al sito Web per essere tradotto. Desidera continuare?",
    "Das Aktivdokument wird nach Website zum Übersetzen gesendet. Forsetzen?",
    "Le document actif sera envoyé au site Web pour traduction. Voulez-vous continuer?"};

// SendHumanTranslation shows this when the Word document counts fewer than ten words.
const Row kMsgNothingToTranslate = {"No hay nada que traducir", "Nothing to Translate!",
                                    "Non c'è niente da tradurre!", "Nichts zum Übersetzen!",
                                    "Il n'y a rien à traduire"};
// This is the text that the progress window shows while a translation runs.
const Row kMsgTranslating = {"Traduciendo ...", "Translating ...", "Sta traducendo ...",
                             "Übersetze ...", "En cours de traduction ..."};
// AskTranslateOriginal asks this as a yes/no question after a copy fails. Yes means the
// translation goes ahead on the original document.
const Row kMsgOverwriteOriginal = {
    "Se sobreescribirá el documento original, ¿Desea continuar?",
    "The original document will be overwrited, Do you want to continue?",
    "Il documento originale sarà sostituito. Desidera continuare?",
    "Originaldokument wird ersetzt. Möchten Sie fortsetzen",
    "Le document original sera écrasé. Voulez-vous continuer ?"};
// AskTranslateOriginal uses this as the caption of its box, above the question from the row
// before.
const Row kMsgCopyError = {"Error al Duplicar el documento", "Error copying a document",
                           "Errore nella duplicazione del documento",
                           "Fehler beim Kopieren des Dokuments", "Erreur en copiant le document"};
// German shows the English text.
constexpr const char* kNoRightsEnglish =
    "You do not have modification rights on the directory where the source document is located. "
    "Move it to the folder \"My documents\".";
// The English and German entries are the same pointer, so any edit to kNoRightsEnglish changes
// both languages at once.
const Row kMsgNoModifyRights = {
    "No tiene permiso de modificación en el directorio donde se encuentra el documento a traducir. "
    "Muevalo a la carpeta \"Mis documentos\".",
    kNoRightsEnglish,
    "Voi non ha il permesso di modificazione nella directory dove si trova il documento da "
    "tradurre. "
    "Devi muoverlo alla cartella \"Documenti\".",
    kNoRightsEnglish,
    "Vous n'avez pas l'autorisation de modifier dans le répertoire où se trouve le document à "
    "traduire. "
    "Vous devez le mouver au répertoire \"Mes documents\"."};

// This form title carries an edition prefix before the plain title that the next row holds.
const Row kFormTitleQuintorPro = {"Quintor - Traductor de Idiomas", "Quintor - Language Translator",
                                  "Quintor - Traduttore di Lingua", "Quintor - Sprachübersetzer",
                                  "Quintor - Traducteur de Langues"};
// This is the plain form title, used for any edition that the prefixed row does not cover.
const Row kFormTitleOther = {"Traductor de Idiomas", "Language Translator", "Traduttore di Lingua",
                             "Sprachübersetzer", "Traducteur de Langues"};

// The eight rows follow the header's order. The first three are the direction, source and result
// labels, the fourth and fifth the tooltips of the source and result boxes, and the last three the
// captions of the change, translate and exit buttons. TextForm::SetFormTexts places these texts in
// that same order.
const std::array<Row, 8> kTextForm = {{
    {"Direcciones de Traducción:", "Translation Direction:", "Versione di Traduzione:",
     "Übersetzungsversion:", "Sens de Traduction:"},
    {"Texto a traducir:", "Translation Text:", "Testo da Tradurre:", "Text zum Übersetzen:",
     "Texte à traduire :"},
    {"Texto traducido:", "Translated Text:", "Testo Tradotto:", "Übersetzter Text:",
     "Texte traduit :"},
    {"Edite aquí el texto a traducir", "Type here the text to translate",
     "Digitare il testo da tradurre", "Text zum Übersetzen eintippen",
     "Editez ici le texte à traduire"},
    {"Aquí aparece el texto traducido", "Here appears the translated text",
     "Visualizza il testo tradotto", "Übersetzter Text zeigen", "Le texte traduit apparaît ici"},
    {"<- Cambiar", "<- Change", "<- Cambia", "<- Wechseln", "<- Changer"},
    {"Traducir", "Translate", "Traduci", "Übersetzen", "Traduire"},
    {"Terminar", "Exit", "Esci", "Escape", "Quitter"},
}};

// The nine rows are the table and field labels, each ending in a colon, then the same two prompts
// without colons, then five button captions: import, options, translate, view and exit.
const std::array<Row, 9> kTableForm = {{
    {"Seleccione la tabla a traducir:", "Select the table to translate:",
     "Seleziona la tavola da tradurre:", "Tabelle zum Übersetzen wählen:",
     "Sélectionnez le tableau à traduire :"},
    {"Seleccione los campos a traducir:", "Select the fields to translate:",
     "Seleziona il campo da tradurre:", "Feld zum Übersetzen wählen:",
     "Sélectionnez les champs à traduire :"},
    {"Seleccione la tabla a traducir", "Select the table to translate",
     "Seleziona la tavola da tradurre", "Tabelle zum Übersetzen wählen",
     "Sélectionnez le tableau à traduire"},
    {"Seleccione el o los campos a traducir", "Select the field or fields to translate",
     "Seleziona il campo o i campi da tradurre", "Feld oder Felder zum Übersetzen wählen",
     "Sélectionnez le ou les champs à traduire"},
    {"Importar tabla", "Import table", "Importa tavola", "Tabelle importieren", "Importer tableau"},
    {"Opciones", "Options", "Opzioni", "Optionen", "Options"},
    {"Traducir", "Translate", "Traduci", "Übersetzen", "Traduire"},
    {"Ver", "View", "Visualizza", "Ansicht", "Voir"},
    {"Terminar", "Exit", "Esci", "Beenden", "Terminer"},
}};

}  // namespace vlmtrd::texts
