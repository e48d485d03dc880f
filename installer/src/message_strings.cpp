// The message table, the default text file names and the built-in string
// table in the five interface languages.
#include <mutex>

#include "qob/common/system_info.h"
#include "qob/installer/interface_language.h"

namespace qob::installer {

// Each row pairs a message variable with a base number; without a catalogue, MapStringId adds 100
// times the language to it. Every row but IdsNoDistribution has its base number among kBuiltIn's
// rows.
const MessageRow kMessageTable[kMessageRowCount] = {
    {"IdsNoReqInstalled", 124},   {"IdsAlreadyInstalled", 108},     {"IdsNewVersionInst", 130},
    {"IdsAskUninsPrevious", 126}, {"IdsUninstallingPrev", 113},     {"IdsManualRemovePrevious", 111},
    {"IdsInstalling", 107},       {"IdsEndInstalling", 103},        {"IdsCopyingFiles", 118},
    {"IdsCantCopyFile", 117},     {"IdsBadInstall", 101},           {"IdsConfiguring", 119},
    {"IdsInsMacros", 120},        {"IdsUninsMacros", 123},          {"IdsRemovingFiles", 121},
    {"IdsNonInstalled", 110},     {"IdsUninstalling", 109},         {"IdsEndUninstalling", 105},
    {"IdsDeleteConfig", 122},     {"IdsNoDistribution", kNoDistributionId},
    {"IdsMustRestart", 127},      {"IdsWinRestart", 116},           {"IdsNoAdminRights", 128},
    {"IdsRunAsAdmin", 131},       {"IdsAppIsRunning", 115},
};

namespace {

// Indexed by language in the order Es, En, It, De, Fr; LicenseFileName falls back to index 1
// outside the table.
constexpr const char* kLicense[5] = {"Licencia.txt", "License.txt", "Licenza.txt", "Lizenz.txt",
                                     "Licence.txt"};
// Same order as kLicense, so one language index gives a matching pair of names: 3 gives
// "Lizenz.txt" and "Liesmich.txt".
constexpr const char* kReadMe[5] = {"Leeme.txt", "Readme.txt", "Leggimi.txt", "Liesmich.txt",
                                    "Lisez-Moi.txt"};

// Same range as the interface languages, 0 through kMaxInterfaceLanguage.
bool InTable(int language) { return language >= 0 && language <= kMaxInterfaceLanguage; }

// The built-in texts by base number, in the languages' order (Es, En, It,
// De, Fr), written with the catalogue's escapes. Block n holds number +
// 100 * n.
struct BuiltInRow {
  // Base number; block n of the built-in table stores this text under number + 100 * n.
  unsigned number;
  // One text per language, indexed by the same language number as kLicense and kReadMe.
  const char* text[5];
};

// "%s" slots are filled by position: 115 takes a running application's name, and 117 takes the
// source and then the destination file. kWaitStringId has a text here but no row in kMessageTable.
const BuiltInRow kBuiltIn[] = {
    {101,
     {"Instalación incorrecta.", "Bad installation.", "Installazione non valida.",
      "Fehlerhafte Installation.", "Installation incorrecte."}},
    {103,
     {"Instalación finalizada.", "Installation finished.", "Installazione completata.",
      "Installation abgeschlossen.", "Installation terminée."}},
    {105,
     {"Desinstalación finalizada.", "Uninstall finished.", "Disinstallazione completata.",
      "Deinstallation abgeschlossen.", "Désinstallation terminée."}},
    {107,
     {"Instalando el programa...", "Installing program...", "Installazione del programma in corso...",
      "Programm wird installiert...", "Installation du programme..."}},
    {108,
     {"El programa ya estaba instalado. ¿Desea reinstalarlo?",
      "The program was already installed. Do you want to reinstall it?",
      "Il programma era già installato. Reinstallarlo?",
      "Das Programm ist bereits installiert. Möchten Sie es neu installieren?",
      "Le programme est déjà installé. Voulez-vous le réinstaller ?"}},
    {109,
     {"Desinstalando el programa...", "Uninstalling program...",
      "Disinstallazione del programma in corso...", "Programm wird deinstalliert...",
      "Désinstallation du programme..."}},
    {110,
     {"El programa no está instalado.", "The program is not installed.",
      "Il programma non è installato.", "Das Programm ist nicht installiert.",
      "Le programme n'est pas installé."}},
    {111,
     {"Hay versiones anteriores instaladas.\\nDebe desinstalarlas manualmente antes de instalar la "
      "versión actual.",
      "There are previous versions installed.\\nYou should manually uninstall them before install "
      "current version.",
      "Sono installate versioni precedenti.\\nDisinstallarle manualmente prima di installare la "
      "versione attuale.",
      "Es sind frühere Versionen installiert.\\nDeinstallieren Sie diese manuell, bevor Sie die "
      "aktuelle Version installieren.",
      "Des versions précédentes sont installées.\\nDésinstallez-les manuellement avant d'installer "
      "la version actuelle."}},
    {113,
     {"Desinstalando versiones anteriores...", "Uninstalling previous versions...",
      "Disinstallazione delle versioni precedenti...", "Frühere Versionen werden deinstalliert...",
      "Désinstallation des versions précédentes..."}},
    {115,
     {"El programa de instalación no puede continuar porque la aplicación\\n [%s] aún se está "
      "ejecutando.\\nCierre todas las aplicaciones activas e inténtelo de nuevo.",
      "Setup can't execute because the application\\n [%s] is still running.\\nClose all the "
      "active applications and try again.",
      "L'installazione non può proseguire perché l'applicazione\\n [%s] è ancora in "
      "esecuzione.\\nChiudere tutte le applicazioni attive e riprovare.",
      "Das Setup kann nicht ausgeführt werden, weil die Anwendung\\n [%s] noch läuft.\\nSchließen "
      "Sie alle aktiven Anwendungen und versuchen Sie es erneut.",
      "L'installation ne peut pas continuer car l'application\\n [%s] est toujours en cours "
      "d'exécution.\\nFermez toutes les applications actives et réessayez."}},
    {116,
     {"El programa de instalación ha cambiado la configuración de Windows.\\n¿Desea reiniciar "
      "Windows ahora para que la nueva configuración surta efecto?",
      "Installation Program changed Windows settings.\\nDo you want to restart Windows now so that "
      "the new settings can take effect?.",
      "Il programma di installazione ha modificato le impostazioni di Windows.\\nRiavviare Windows "
      "ora per rendere effettive le nuove impostazioni?",
      "Das Installationsprogramm hat Windows-Einstellungen geändert.\\nMöchten Sie Windows jetzt "
      "neu starten, damit die neuen Einstellungen wirksam werden?",
      "Le programme d'installation a modifié les paramètres de Windows.\\nVoulez-vous redémarrer "
      "Windows maintenant pour que les nouveaux paramètres prennent effet ?"}},
    {117,
     {"Se produjo un error al copiar el archivo\\nOrigen: %s\\nDestino: %s\\nCompruebe el espacio "
      "libre en la unidad de destino y el disco de distribución. Cuando el problema desaparezca, "
      "pulse el botón \"Reintentar\" para continuar.",
      "An error occurred while copying file\\nSource: %s\\nInto: %s\\nCheck the available disk "
      "space in the destination drive and the distribution disk for errors. When the problem "
      "disappears, select \"Retry\" button to continue.",
      "Si è verificato un errore durante la copia del file\\nOrigine: %s\\nDestinazione: "
      "%s\\nControllare lo spazio disponibile nell'unità di destinazione e il disco di "
      "distribuzione. Risolto il problema, premere il pulsante \"Riprova\" per continuare.",
      "Beim Kopieren der Datei ist ein Fehler aufgetreten\\nQuelle: %s\\nZiel: %s\\nPrüfen Sie den "
      "freien Speicherplatz auf dem Ziellaufwerk und den Distributionsdatenträger auf Fehler. Wenn "
      "das Problem behoben ist, klicken Sie auf \"Wiederholen\", um fortzufahren.",
      "Une erreur s'est produite lors de la copie du fichier\\nSource : %s\\nDestination : "
      "%s\\nVérifiez l'espace disponible sur le lecteur de destination et le disque de "
      "distribution. Une fois le problème résolu, cliquez sur le bouton « Réessayer » pour "
      "continuer."}},
    {118,
     {"Copiando archivos...", "Copying files...", "Copia dei file in corso...",
      "Dateien werden kopiert...", "Copie des fichiers..."}},
    {119,
     {"Configuración del sistema...", "System configuration...", "Configurazione del sistema...",
      "Systemkonfiguration...", "Configuration du système..."}},
    {120,
     {"Instalando macros...", "Installing macros...", "Installazione delle macro...",
      "Makros werden installiert...", "Installation des macros..."}},
    {121,
     {"Eliminando archivos...", "Deleting files...", "Eliminazione dei file...",
      "Dateien werden gelöscht...", "Suppression des fichiers..."}},
    {122,
     {"Eliminando la configuración...", "Removing configuration...",
      "Rimozione della configurazione...", "Konfiguration wird entfernt...",
      "Suppression de la configuration..."}},
    {123,
     {"Desinstalando macros...", "Uninstalling macros...", "Disinstallazione delle macro...",
      "Makros werden deinstalliert...", "Désinstallation des macros..."}},
    {124,
     {"El producto requerido no está instalado.", "Required product is not installed.",
      "Il prodotto richiesto non è installato.", "Das erforderliche Produkt ist nicht installiert.",
      "Le produit requis n'est pas installé."}},
    {126,
     {"¿Seguro que desea desinstalar las versiones anteriores?",
      "Are you sure you want to uninstall the previous versions?",
      "Disinstallare le versioni precedenti?",
      "Möchten Sie die früheren Versionen wirklich deinstallieren?",
      "Voulez-vous vraiment désinstaller les versions précédentes ?"}},
    {127,
     {"El programa de instalación ha cambiado la configuración de Windows.\\nDebe reiniciar Windows "
      "para que la nueva configuración surta efecto.",
      "Installation Program changed Windows settings.\\nYou should restart Windows so that the new "
      "settings can take effect.",
      "Il programma di installazione ha modificato le impostazioni di Windows.\\nRiavviare Windows "
      "per rendere effettive le nuove impostazioni.",
      "Das Installationsprogramm hat Windows-Einstellungen geändert.\\nStarten Sie Windows neu, "
      "damit die neuen Einstellungen wirksam werden.",
      "Le programme d'installation a modifié les paramètres de Windows.\\nRedémarrez Windows pour "
      "que les nouveaux paramètres prennent effet."}},
    {128,
     {"Para instalar el programa necesita derechos de administrador en el equipo local. Póngase en "
      "contacto con el administrador del equipo.",
      "To install the program you should have Administrator rights in the local machine. Please, "
      "contact the local machine administrator.",
      "Per installare il programma sono necessari i diritti di amministratore sul computer locale. "
      "Contattare l'amministratore del computer.",
      "Zum Installieren des Programms benötigen Sie Administratorrechte auf dem lokalen Computer. "
      "Wenden Sie sich an den Administrator des Computers.",
      "Pour installer le programme, vous devez disposer des droits d'administrateur sur "
      "l'ordinateur local. Contactez l'administrateur de l'ordinateur."}},
    {130,
     {"Está intentando instalar una versión anterior a la del producto instalado.",
      "You are trying to install an older version of the product currently installed.",
      "Si sta tentando di installare una versione precedente a quella del prodotto installato.",
      "Sie versuchen, eine ältere Version des installierten Produkts zu installieren.",
      "Vous essayez d'installer une version plus ancienne que celle du produit installé."}},
    {131,
     {"Esta aplicación necesita privilegios de administrador. Seleccione \"Ejecutar como "
      "administrador\" en el menú contextual del explorador de Windows.",
      "This application needs administrative privileges to run. Please, select \"Run as "
      "administrator\" from the Windows explorer context menu.",
      "Questa applicazione richiede privilegi di amministratore. Selezionare \"Esegui come "
      "amministratore\" dal menu di scelta rapida di Esplora risorse.",
      "Diese Anwendung benötigt Administratorrechte. Wählen Sie im Kontextmenü des "
      "Windows-Explorers \"Als Administrator ausführen\".",
      "Cette application nécessite des privilèges d'administrateur. Choisissez « Exécuter en tant "
      "qu'administrateur » dans le menu contextuel de l'Explorateur Windows."}},
    {kWaitStringId,
     {"Espere un momento, por favor...", "Wait a moment please...", "Attendere prego...",
      "Bitte warten Sie einen Moment...", "Veuillez patienter..."}},
};

}  // namespace

// Language 4 gives "Licence.txt"; -1 or any number past the table gives "License.txt".
const char* LicenseFileName(int language) { return kLicense[InTable(language) ? language : 1]; }
const char* ReadMeFileName(int language) { return kReadMe[InTable(language) ? language : 1]; }

// The name is "Install", the acronym from GetLangAcronymString and ".cat"; LoadCatalogue looks for
// it in the installer's folder.
std::string LanguageCatalogueName(int language) {
  return "Install" + common::GetLangAcronymString(language) + ".cat";
}

// The two dialogs the program itself carries, for the runs without a
// language catalogue: the progress window (2121) and the language choice
// (51). A catalogue that loads serves alone and carries its own.
constexpr const char kProgramDialogs[] =
    "dialog 2121 = Setwell\n"
    "layout 2121 <<END\n"
    "213 43 popup modalframe\n"
    "icon 2125 7 12 21 20\n"
    "group 0 37 2 168 35\n"
    "static 2122 46 9 155 11\n"
    "placeholder 2123 45 22 152 10 hidden\n"
    "END\n"
    "dialog 51 = Setwell\n"
    "layout 51 <<END\n"
    "213 50 caption\n"
    "icon 128 7 12 21 20\n"
    "static 2122 47 9 145 17\n"
    "group 0 37 2 168 47\n"
    "combo 2000 45 29 102 61\n"
    "default 1 156 29 40 12\n"
    "END\n"
    "dialog 51.2122 = Select the user interface language:\n"
    "dialog 51.1 = OK\n";

// Builds the table on first use and hands the same catalogue to every later caller; std::call_once
// keeps concurrent first calls from building it twice.
platform::ui::CatalogueRef BuiltInStrings() {
  static std::once_flag once;
  static platform::ui::CatalogueRef table;
  std::call_once(once, [] {
    std::string text = "catalogue 1\n";
    // Languages form the outer loop, so the text holds all of block 0, then block 1, and so on:
    // row 103 in language 1 becomes "string 203 = Installation finished.".
    for (unsigned language = 0; language <= kMaxInterfaceLanguage; ++language) {
      for (const BuiltInRow& row : kBuiltIn) {
        text += "string " + std::to_string(row.number + 100 * language) + " = " +
                row.text[language] + "\n";
      }
    }
    // The dialogs follow every string, so one catalogue serves both the string lookups and the two
    // program dialogs.
    text += kProgramDialogs;
    platform::ui::CatalogueError error;
    // A parse that yields no table is replaced on the next line, which holds no strings and no
    // dialogs.
    table = platform::ui::Catalogue::Parse(text, "built-in strings", {}, &error);
    // The table is fixed at build time and a test reads every block, so a
    // refusal can only be a programming fault; an empty table keeps the
    // installer running on the variables' names.
    if (!table) table = platform::ui::Catalogue::Parse("catalogue 1\n", "built-in strings", {});
  });
  // Each call returns its own reference to the one table built above.
  return table;
}

}  // namespace qob::installer
