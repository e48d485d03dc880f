#!/usr/bin/env python3
"""Writes the web translator's catalogue Sarnet.cat (its five blocks of
texts, five window templates and five tray menus under the numbers the
program asks for) and its pictures. Run it from this folder after changing
a text; the outputs are kept in the repository."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "scripts"))
from plain_png import png  # noqa: E402

# Texts n of block 100 * language + n; languages Es, En, It, De, Fr.
TEXTS = {
    105: ["No se puede obtener la página actual.", "Cannot get the actual page",
          "Impossibile ottenere la pagina attuale.", "Aktuelle Seite kann nicht gefunden werden.",
          "La page courante ne peut pas être obtenue"],
    106: ["No se puede cargar la página Web.", "Cannot load Web page.",
          "Impossibile caricare la pagina Web.", "Webseite kann nicht geladen werden.",
          "La page Web ne peut pas être chargée."],
    108: ["No se puede guardar la página Web.", "Cannot save Web page.",
          "Impossibile salvare la pagina Web.", "Webseite kann nicht gespeichert werden.",
          "La page Web ne peut pas être enregistrée."],
    109: ["No se puede mostrar la página traducida en el navegador.",
          "Cannot show the translated page in the Browser.",
          "Impossibile mostrare la pagina tradotta nel browser.",
          "Die übersetzte Seite kann im Browser nicht angezeigt werden.",
          "La page traduite ne peut pas être affichée dans le navigateur."],
    111: ["Cargando Idioma ...", "Loading language ...", "Caricamento lingua ...",
          "Sprache wird geladen ...", "Chargement de la langue ..."],
    112: ["Obteniendo la página activa", "Getting active page", "Lettura della pagina attiva",
          "Aktive Seite wird gelesen", "Lecture de la page active"],
    113: ["Traduciendo ...", "Translating ...", "Traduzione ...", "Übersetzung ...",
          "Traduction ..."],
    114: ["Guardando la página traducida ...", "Saving the translated page ...",
          "Salvataggio della pagina tradotta ...", "Übersetzte Seite wird gespeichert ...",
          "Enregistrement de la page traduite ..."],
    115: ["Cargando la página traducida ...", "Loading the translated page ...",
          "Caricamento della pagina tradotta ...", "Übersetzte Seite wird geladen ...",
          "Chargement de la page traduite ..."],
    117: ["Traductor de Web Velmora", "Velmora Web Translator", "Traduttore Web Velmora",
          "Velmora Web Übersetzer", "Traducteur Web Velmora"],
    118: ["Traductor de Web", "Web Translator", "Traduttore Web", "Web Übersetzer", "Traducteur Web"],
}
CAPTIONS = ["Traductor de Páginas Web", "Web Page Translator", "Traduttore di Pagina Web",
            "Webseite-Übersetzer", "Traducteur de Pages Web"]
PAGE_LABELS = ["Página: ", "Page: ", "Pagina: ", "Webseite:", "Pages :"]
CANCEL = ["&Cancelar", "&Cancel", "&Annulla", "&Abbrechen", "A&nnuler"]
MENU_TITLES = ["Menu", "Menu", "Menu", "Menü", "Menu"]
MENUS = [
    ["&Traducir", "&Editar Diccionario", "&Opciones ...", "A&yuda", "&Acerca de ...", "&Desinstalar"],
    ["&Translate", "Dictionary &Editor", "&Options ...", "&Help", "&About ...", "&Uninstall"],
    ["&Traduci", "&Modificare Dizionari", "&Opzioni ...", "&?", "&Sul ...", "&Disinstalla"],
    ["Überse&tzen", "&Wörterbucheditor", "&Optionen ...", "&Hilfe", "&Info über ...", "&Deinstallieren"],
    ["&Traduire", "D&ictionnaire", "&Options ...", "Aid&e", "&A propos de ...", "&Désinstaller"],
]
COMMANDS = [500, 510, 520, 530, 540, 550]

lines = ["catalogue 1",
         "# The web translator's texts: one block per interface language (100 * language + n),",
         "# its window templates 102 + language and its tray menus 129 + language (one",
         "# entry per command)."]
for lng in range(5):
    lines.append(f"# Block {100 * (lng + 1)}.")
    for n, texts in TEXTS.items():
        lines.append(f"string {100 * lng + n} = {texts[lng]}")
for lng in range(5):
    d = 102 + lng
    lines += [f"dialog {d} = {CAPTIONS[lng]}", f"dialog {d}.1005 = {PAGE_LABELS[lng]}",
              f"dialog {d}.1006 = %", f"dialog {d}.2 = {CANCEL[lng]}"]
for lng in range(5):
    m = 129 + lng
    lines.append(f"dialog {m} = {MENU_TITLES[lng]}")
    for command, text in zip(COMMANDS, MENUS[lng]):
        lines.append(f"dialog {m}.{command} = {text}")
lines.append("# Item pictures, the menu's side strips, window and tray icons.")
BITMAPS = {135: "translate", 112: "dictionary", 132: "options", 138: "help", 140: "about",
           133: "uninstall", 137: "side_maker", 141: "side_publisher"}
for number, name in BITMAPS.items():
    lines.append(f"bitmap {number} = netglot_{name}.png")
for number, name in {121: "dialog_maker", 122: "dialog_publisher", 123: "tray_maker",
                     124: "tray_publisher"}.items():
    lines.append(f"icon {number} = netglot_{name}.png")
with open("Sarnet.cat", "w", encoding="utf-8") as out:
    out.write("\n".join(lines) + "\n")

WHITE = (255, 255, 255)
def glyph(colour, test):
    return lambda x, y: colour if test(x, y) else WHITE

ITEMS = {
    "translate": (21, glyph((30, 90, 200), lambda x, y: (3 <= y <= 4 and 3 <= x <= 17) or (9 <= x <= 11 and 3 <= y <= 16))),
    "dictionary": (22, glyph((30, 60, 140), lambda x, y: 3 <= x <= 18 and 2 <= y <= 17 and (x in (3, 10, 18) or y in (2, 17)))),
    "options": (22, glyph((90, 90, 90), lambda x, y: 12 <= (x - 10.5) ** 2 + (y - 9.5) ** 2 <= 40)),
    "help": (22, glyph((30, 120, 60), lambda x, y: (x - 10.5) ** 2 + (y - 7) ** 2 <= 20 and not (x - 10.5) ** 2 + (y - 7) ** 2 <= 8 or (10 <= x <= 11 and 14 <= y <= 16))),
    "about": (21, glyph((30, 90, 200), lambda x, y: 9 <= x <= 11 and (3 <= y <= 4 or 7 <= y <= 16))),
    "uninstall": (22, glyph((200, 30, 30), lambda x, y: (abs(x - y) < 2 or abs(x + y - 20) < 2) and 3 <= x <= 17 and 2 <= y <= 17)),
}
for name, (width, pixel) in ITEMS.items():
    png(f"netglot_{name}.png", width, 20, pixel)
png("netglot_side_maker.png", 16, 156, lambda x, y: (30, 60, 140) if y % 12 < 10 else (90, 130, 210))
png("netglot_side_publisher.png", 15, 156, lambda x, y: (120, 30, 30) if y % 12 < 10 else (210, 120, 90))
for name, colour in {"dialog_maker": (30, 90, 200), "dialog_publisher": (160, 40, 40),
                     "tray_maker": (30, 90, 200), "tray_publisher": (160, 40, 40)}.items():
    png(f"netglot_{name}.png", 16, 16, glyph(colour, lambda x, y: 11 <= (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 50))
