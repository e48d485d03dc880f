#!/usr/bin/env python3
"""Writes the help books of the suite's programs, one a program and language.

The programs name their help files as compiled help ("LingoportIt.chm");
what ships is an HTML book of the same name with the extension ".html"
(the UI services map the one to the other). Each book is a start page that
says in its language what the program does, and one section a context topic
the program opens (an anchor "topic-<id>", the id the program asks for:
0x20000 + the help id of a dialog or page). The books are written in
Windows-1252, as every text of the suite, and say so.

    python3 data/help/make_books.py

Run it again after editing the texts below, and commit the books: the build
copies them, never this script.
"""
import html
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
LANGUAGES = ["Es", "En", "It", "De", "Fr"]  # interface-language numbers 0 to 4
CONTEXT = 0x20000

# Titles of the topic sections, by language.
TOPIC_WORD = {"Es": "Tema", "En": "Topic", "It": "Argomento", "De": "Thema", "Fr": "Rubrique"}
CONTENTS = {"Es": "Contenido", "En": "Contents", "It": "Indice", "De": "Inhalt", "Fr": "Sommaire"}

PROGRAMS = {
    "Lingoport": {
        "title": "Lingoport",
        # The options dialog (help id 123) and its three pages.
        "topics": lambda lang: [CONTEXT + n for n in (123, 125, 126, 127)],
        "text": {
            "Es": "Lingoport es el servidor de traducción de la suite: abre los pares de idiomas, "
                  "traduce textos y documentos para los programas y los complementos de oficina, "
                  "y guarda las opciones comunes.",
            "En": "Lingoport is the translation server of the suite: it opens the language pairs, "
                  "translates texts and documents for the programs and the office add-ins, and "
                  "keeps the shared options.",
            "It": "Lingoport è il server di traduzione della suite: apre le coppie di lingue, "
                  "traduce testi e documenti per i programmi e i componenti aggiuntivi per "
                  "l'ufficio e conserva le opzioni comuni.",
            "De": "Lingoport ist der Übersetzungsserver der Suite: Er öffnet die Sprachpaare, "
                  "übersetzt Texte und Dokumente für die Programme und die Office-Erweiterungen "
                  "und verwaltet die gemeinsamen Optionen.",
            "Fr": "Lingoport est le serveur de traduction de la suite : il ouvre les paires de "
                  "langues, traduit les textes et les documents pour les programmes et les "
                  "compléments bureautiques, et conserve les options communes.",
        },
    },
    "Tolvane": {
        "title": "Tolvane",
        # The translator's wizard (template 126) and its pages.
        "topics": lambda lang: [CONTEXT + n for n in (126, 115, 116, 117, 119, 120, 122, 125, 140)],
        "text": {
            "Es": "Tolvane traduce documentos enteros (texto, RTF, HTML y documentos de Word) paso "
                  "a paso: elija el documento, la dirección de traducción y dónde guardar la "
                  "traducción.",
            "En": "Tolvane translates whole documents (plain text, RTF, HTML and Word documents) "
                  "step by step: choose the document, the translation direction and where to "
                  "save the translation.",
            "It": "Tolvane traduce documenti interi (testo, RTF, HTML e documenti Word) passo dopo "
                  "passo: scegliete il documento, la direzione di traduzione e dove salvare la "
                  "traduzione.",
            "De": "Tolvane übersetzt ganze Dokumente (Text, RTF, HTML und Word-Dokumente) Schritt "
                  "für Schritt: Wählen Sie das Dokument, die Übersetzungsrichtung und den "
                  "Speicherort der Übersetzung.",
            "Fr": "Tolvane traduit des documents entiers (texte, RTF, HTML et documents Word) pas "
                  "à pas : choisissez le document, le sens de traduction et l'endroit où "
                  "enregistrer la traduction.",
        },
    },
    "Glossmith": {
        "title": "Glossmith",
        # The editor (1000 x (language + 1) + 100) and the entry assistant
        # (+ 102): the dialogs of each language block have their own numbers.
        "topics": lambda lang: [CONTEXT + 1000 * (LANGUAGES.index(lang) + 1) + n for n in (100, 102)],
        "text": {
            "Es": "Glossmith edita los diccionarios de usuario: añada, cambie o borre palabras y "
                  "sus significados, con su tipo gramatical, su género y su número.",
            "En": "Glossmith edits the user dictionaries: add, change or delete words and their "
                  "meanings, with their word type, gender and number.",
            "It": "Glossmith modifica i dizionari utente: aggiungete, cambiate o cancellate parole "
                  "e i loro significati, con il tipo grammaticale, il genere e il numero.",
            "De": "Glossmith bearbeitet die Benutzerwörterbücher: Fügen Sie Wörter und ihre "
                  "Bedeutungen mit Wortart, Geschlecht und Zahl hinzu, ändern oder löschen Sie "
                  "sie.",
            "Fr": "Glossmith modifie les dictionnaires utilisateur : ajoutez, modifiez ou "
                  "supprimez des mots et leurs sens, avec leur type grammatical, leur genre et "
                  "leur nombre.",
        },
    },
    "TolvaneOnline": {
        "title": "Tolvane Online",
        # The assistant's dialog (help number 202).
        "topics": lambda lang: [CONTEXT + 202],
        "text": {
            "Es": "Tolvane Online vive en el área de notificación: traduce el texto corto que "
                  "escribe, pega o toma del portapapeles y busca palabras sueltas en el "
                  "diccionario con sus tipos y significados.",
            "En": "Tolvane Online lives in the notification area: it translates a short text that "
                  "you type, paste or take from the clipboard, and looks single words up in the "
                  "dictionary with their types and meanings.",
            "It": "Tolvane Online vive nell'area di notifica: traduce il breve testo che scrivete, "
                  "incollate o prendete dagli appunti e cerca singole parole nel dizionario con i "
                  "loro tipi e significati.",
            "De": "Tolvane Online lebt im Infobereich: Es übersetzt einen kurzen Text, den Sie "
                  "eingeben, einfügen oder aus der Zwischenablage nehmen, und schlägt einzelne "
                  "Wörter mit ihren Wortarten und Bedeutungen im Wörterbuch nach.",
            "Fr": "Tolvane Online vit dans la zone de notification : il traduit le court texte "
                  "que vous tapez, collez ou prenez dans le presse-papiers, et cherche des mots "
                  "isolés dans le dictionnaire avec leurs types et leurs sens.",
        },
    },
    "TolvaneWeb": {
        "title": "Tolvane Web",
        # The tray menu's help command.
        "topics": lambda lang: [0x200001],
        "text": {
            "Es": "Tolvane Web espera en el área de notificación y, cuando se lo pide, traduce la "
                  "página que muestra el navegador y abre la traducción en el navegador.",
            "En": "Tolvane Web waits in the notification area and, when you ask, translates the "
                  "page the browser shows and opens the translation in the browser.",
            "It": "Tolvane Web aspetta nell'area di notifica e, su richiesta, traduce la pagina "
                  "che il browser mostra e apre la traduzione nel browser.",
            "De": "Tolvane Web wartet im Infobereich und übersetzt auf Wunsch die Seite, die der "
                  "Browser zeigt, und öffnet die Übersetzung im Browser.",
            "Fr": "Tolvane Web attend dans la zone de notification et, à la demande, traduit la "
                  "page affichée par le navigateur et ouvre la traduction dans le navigateur.",
        },
    },
}


def book(name, lang):
    program = PROGRAMS[name]
    title = html.escape(program["title"])
    text = html.escape(program["text"][lang], quote=False)
    topics = program["topics"](lang)
    items = "".join(f'<li><a href="#topic-{t}">{TOPIC_WORD[lang]} {t}</a></li>\n' for t in topics)
    sections = "".join(
        f'<div id="topic-{t}">\n<h2>{TOPIC_WORD[lang]} {t}</h2>\n<p>{text}</p>\n</div>\n'
        for t in topics)
    return (f'<!DOCTYPE html>\n<html lang="{lang.lower()}">\n<head>\n'
            f'<meta charset="windows-1252">\n<title>{title}</title>\n</head>\n<body>\n'
            f'<h1>{title}</h1>\n<p>{text}</p>\n<h2>{CONTENTS[lang]}</h2>\n<ul>\n{items}</ul>\n'
            f'{sections}</body>\n</html>\n')


def main():
    for name in PROGRAMS:
        for lang in LANGUAGES:
            target = HERE / f"{name}{lang}.html"
            target.write_text(book(name, lang), encoding="cp1252", newline="\n")
    print(f"{len(PROGRAMS) * len(LANGUAGES)} books in {HERE.relative_to(HERE.parent.parent)}")


if __name__ == "__main__":
    main()
