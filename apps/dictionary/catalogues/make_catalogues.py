#!/usr/bin/env python3
"""Writes the editor's five interface-language catalogues from one table, so
that every language holds the same entries. Run from this folder; the
outputs are committed (UTF-8)."""

LANGS = ["Es", "En", "It", "De", "Fr"]
NAMES = {"Es": "Spanish", "En": "English", "It": "Italian", "De": "German", "Fr": "French"}

# id (offset within the block) -> texts in Es, En, It, De, Fr.
STRINGS = {
    1000: ["Español", "English", "Italiano", "Deutsch", "Français"],
    1010: ["Editor de diccionarios", "Dictionary Editor", "Editor di dizionari", "Wörterbuch-Editor", "Éditeur de dictionnaires"],
    1200: ["Borrar una palabra del diccionario", "Delete a word in the dictionary", "Cancella una parola dal dizionario", "Ein Wort im Wörterbuch löschen", "Supprimer un mot du dictionnaire"],
    1201: ["Borrar un significado de una palabra", "Delete a meaning of a word", "Cancella un significato di una parola", "Eine Bedeutung eines Wortes löschen", "Supprimer un sens d'un mot"],
    1202: ["Buscar una palabra en el diccionario", "Find a word in the dictionary", "Cerca una parola nel dizionario", "Ein Wort im Wörterbuch suchen", "Chercher un mot dans le dictionnaire"],
    1203: ["Guardar una palabra en el diccionario", "Save a word in the dictionary", "Salva una parola nel dizionario", "Ein Wort im Wörterbuch speichern", "Enregistrer un mot dans le dictionnaire"],
    1204: ["Ir a la primera palabra del diccionario", "Go to the first word in the dictionary", "Vai alla prima parola del dizionario", "Zum ersten Wort des Wörterbuchs", "Aller au premier mot du dictionnaire"],
    1205: ["Ir a la palabra anterior del diccionario", "Go to the previous word in the dictionary", "Vai alla parola precedente del dizionario", "Zum vorigen Wort des Wörterbuchs", "Aller au mot précédent du dictionnaire"],
    1206: ["Ir a la palabra siguiente del diccionario", "Go to the next word in the dictionary", "Vai alla parola successiva del dizionario", "Zum nächsten Wort des Wörterbuchs", "Aller au mot suivant du dictionnaire"],
    1207: ["Ir a la última palabra del diccionario", "Go to the last word in the dictionary", "Vai all'ultima parola del dizionario", "Zum letzten Wort des Wörterbuchs", "Aller au dernier mot du dictionnaire"],
    1208: ["Añadir un significado", "Add a Meaning", "Aggiungi un significato", "Eine Bedeutung hinzufügen", "Ajouter un sens"],
    1209: ["Modificar un significado", "Modify a Meaning", "Modifica un significato", "Eine Bedeutung ändern", "Modifier un sens"],
    1210: ["Consejo", "Tip", "Suggerimento", "Tipp", "Conseil"],
    1215: ["Filtrar los movimientos por el diccionario", "Filter movements in the dictionary", "Filtra gli spostamenti nel dizionario", "Bewegungen im Wörterbuch filtern", "Filtrer les déplacements dans le dictionnaire"],
    1217: ["Palabra no encontrada en el diccionario.", "Word not found in the dictionary.", "Parola non trovata nel dizionario.", "Wort nicht im Wörterbuch gefunden.", "Mot introuvable dans le dictionnaire."],
    1218: ["La palabra actual no existe en el diccionario.", "Current word does not exist in the dictionary.", "La parola corrente non esiste nel dizionario.", "Das aktuelle Wort existiert nicht im Wörterbuch.", "Le mot actuel n'existe pas dans le dictionnaire."],
    1223: ["Esta palabra no se puede modificar.", "This word can't be modified.", "Questa parola non può essere modificata.", "Dieses Wort kann nicht geändert werden.", "Ce mot ne peut pas être modifié."],
    1224: ["¿Seguro que quiere cambiar la palabra '%s' en el diccionario?", "Are you sure you want to change the word '%s' in the dictionary?", "Modificare davvero la parola '%s' nel dizionario?", "Wollen Sie das Wort '%s' im Wörterbuch wirklich ändern?", "Voulez-vous vraiment modifier le mot '%s' dans le dictionnaire ?"],
    1225: ["Los cambios no se pueden guardar en el diccionario.", "Changes can't be saved in the dictionary.", "Le modifiche non possono essere salvate nel dizionario.", "Die Änderungen können nicht im Wörterbuch gespeichert werden.", "Les modifications ne peuvent pas être enregistrées dans le dictionnaire."],
    1226: ["¿Seguro que quiere borrar la palabra '%s' del diccionario?", "Are you sure you want to delete the word '%s' in the dictionary?", "Cancellare davvero la parola '%s' dal dizionario?", "Wollen Sie das Wort '%s' wirklich aus dem Wörterbuch löschen?", "Voulez-vous vraiment supprimer le mot '%s' du dictionnaire ?"],
    1227: ["No hay más tipos gramaticales.", "No more grammar types.", "Non ci sono altri tipi grammaticali.", "Keine weiteren Wortarten.", "Plus aucun type grammatical."],
    1232: ["Hay que indicar una frase o una palabra.", "A phrase or word must be specified.", "Occorre indicare una frase o una parola.", "Ein Ausdruck oder ein Wort muss angegeben werden.", "Une expression ou un mot doit être indiqué."],
    1239: ["La palabra o frase que buscar en el diccionario tiene un carácter no válido.", "Word or phrase to search in the dictionary has an invalid character.", "La parola o frase da cercare nel dizionario contiene un carattere non valido.", "Das im Wörterbuch zu suchende Wort enthält ein ungültiges Zeichen.", "Le mot ou l'expression à chercher dans le dictionnaire contient un caractère non valide."],
    1240: ["La palabra '%s' no se puede borrar porque pertenece al diccionario general.\\n Para borrar una palabra, debe estar en el diccionario del usuario.",
           "The word '%s' cannot be deleted because it belongs to the general dictionary.\\n To delete a word, it must be in the user's dictionary.",
           "La parola '%s' non può essere cancellata perché appartiene al dizionario generale.\\n Per cancellare una parola, deve trovarsi nel dizionario dell'utente.",
           "Das Wort '%s' kann nicht gelöscht werden, weil es zum allgemeinen Wörterbuch gehört.\\n Nur Wörter des Benutzerwörterbuchs können gelöscht werden.",
           "Le mot '%s' ne peut pas être supprimé car il appartient au dictionnaire général.\\n Pour supprimer un mot, il doit être dans le dictionnaire de l'utilisateur."],
    1241: ["La palabra '%s' no se puede borrar del todo porque está en el diccionario general.", "The word '%s' cannot be completely deleted, because it is in the general dictionary.", "La parola '%s' non può essere cancellata del tutto perché è nel dizionario generale.", "Das Wort '%s' kann nicht ganz gelöscht werden, weil es im allgemeinen Wörterbuch steht.", "Le mot '%s' ne peut pas être supprimé entièrement car il est dans le dictionnaire général."],
}
LANG_NAMES = [
    ["español", "inglés", "italiano", "alemán", "francés"],
    ["Spanish", "English", "Italian", "German", "French"],
    ["spagnolo", "inglese", "italiano", "tedesco", "francese"],
    ["Spanisch", "Englisch", "Italienisch", "Deutsch", "Französisch"],
    ["espagnol", "anglais", "italien", "allemand", "français"],
]
SOURCE = ["Idioma de origen: ", "Source Language: ", "Lingua di partenza: ", "Ausgangssprache: ", "Langue source : "]
TARGET = ["Idioma de destino: ", "Target Language: ", "Lingua di arrivo: ", "Zielsprache: ", "Langue cible : "]
for i in range(5):
    STRINGS[1300 + i] = [SOURCE[l] + LANG_NAMES[l][i] for l in range(5)]
    STRINGS[1305 + i] = [TARGET[l] + LANG_NAMES[l][i] for l in range(5)]

TYPE_NAMES = [  # rows 0 to 17: name per language
    ["Sustantivo", "Noun", "Sostantivo", "Substantiv", "Nom"],
    ["Adjetivo", "Adjective", "Aggettivo", "Adjektiv", "Adjectif"],
    ["Adverbio", "Adverb", "Avverbio", "Adverb", "Adverbe"],
    ["Verbo transitivo", "Transitive Verb", "Verbo transitivo", "Transitives Verb", "Verbe transitif"],
    ["Nombre propio", "Proper Noun", "Nome proprio", "Eigenname", "Nom propre"],
    ["Preposición", "Preposition", "Preposizione", "Präposition", "Préposition"],
    ["Participio de verbo transitivo", "Participle of a transitive verb", "Participio di verbo transitivo", "Partizip eines transitiven Verbs", "Participe d'un verbe transitif"],
    ["Gerundio de verbo transitivo", "Gerund of a transitive verb", "Gerundio di verbo transitivo", "Gerundium eines transitiven Verbs", "Gérondif d'un verbe transitif"],
    ["Conjunción", "Conjunction", "Congiunzione", "Konjunktion", "Conjonction"],
    ["Interjección", "Interjection", "Interiezione", "Interjektion", "Interjection"],
    ["Adjetivo estático", "Static Adjective", "Aggettivo statico", "Statisches Adjektiv", "Adjectif statique"],
    ["Verbo intransitivo", "Intransitive Verb", "Verbo intransitivo", "Intransitives Verb", "Verbe intransitif"],
    ["Verbo reflexivo", "Reflexive Verb", "Verbo riflessivo", "Reflexives Verb", "Verbe pronominal"],
    ["Verbo auxiliar", "Auxiliary Verb", "Verbo ausiliare", "Hilfsverb", "Verbe auxiliaire"],
    ["Tercera persona de verbo transitivo", "Third Person of a transitive verb", "Terza persona di verbo transitivo", "Dritte Person eines transitiven Verbs", "Troisième personne d'un verbe transitif"],
    ["Tercera persona de verbo intransitivo", "Third Person of an intransitive verb", "Terza persona di verbo intransitivo", "Dritte Person eines intransitiven Verbs", "Troisième personne d'un verbe intransitif"],
    ["Participio de verbo intransitivo", "Participle of an intransitive verb", "Participio di verbo intransitivo", "Partizip eines intransitiven Verbs", "Participe d'un verbe intransitif"],
    ["Gerundio de verbo intransitivo", "Gerund of an intransitive verb", "Gerundio di verbo intransitivo", "Gerundium eines intransitiven Verbs", "Gérondif d'un verbe intransitif"],
]
SHORT_NAMES = [
    ["Sust.", "Noun.", "Sost.", "Subst.", "Nom."],
    ["Adj.", "Adj.", "Agg.", "Adj.", "Adj."],
    ["Adv.", "Adv.", "Avv.", "Adv.", "Adv."],
    ["V.tr.", "V.tr.", "V.tr.", "V.tr.", "V.tr."],
    ["N.pr.", "Prop.", "N.pr.", "Eigenn.", "N.pr."],
    ["Prep.", "Prep.", "Prep.", "Präp.", "Prép."],
    ["Part.tr.", "Part.tr.", "Part.tr.", "Part.tr.", "Part.tr."],
    ["Ger.tr.", "Ger.tr.", "Ger.tr.", "Ger.tr.", "Gér.tr."],
    ["Conj.", "Conj.", "Cong.", "Konj.", "Conj."],
    ["Interj.", "Interj.", "Inter.", "Interj.", "Interj."],
    ["Adj.est.", "St.adj.", "Agg.st.", "St.Adj.", "Adj.st."],
    ["V.intr.", "V.intr.", "V.intr.", "V.intr.", "V.intr."],
    ["V.refl.", "V.refl.", "V.rifl.", "V.refl.", "V.pron."],
    ["V.aux.", "V.aux.", "V.aus.", "Hilfsv.", "V.aux."],
    ["3p.tr.", "3p.tr.", "3p.tr.", "3P.tr.", "3p.tr."],
    ["3p.intr.", "3p.intr.", "3p.intr.", "3P.intr.", "3p.intr."],
    ["Part.intr.", "Part.intr.", "Part.intr.", "Part.intr.", "Part.intr."],
    ["Ger.intr.", "Ger.intr.", "Ger.intr.", "Ger.intr.", "Gér.intr."],
]
for k in range(18):
    STRINGS[1500 + k] = [name + "." for name in TYPE_NAMES[k]]
    STRINGS[1520 + k] = SHORT_NAMES[k]

# The entry assistant: tooltips of its buttons, its messages, the names of
# the types (1500 + index), the descriptions of the type choices (1540 to
# 1561), the pages' headings (1570 to 1576).
STRINGS.update({
    1211: ["Ir a la página anterior", "Go to the previous page", "Vai alla pagina precedente", "Zur vorigen Seite", "Aller à la page précédente"],
    1212: ["Ir a la página siguiente", "Go to the next page", "Vai alla pagina successiva", "Zur nächsten Seite", "Aller à la page suivante"],
    1213: ["Cancelar la entrada de datos", "Cancel data entry", "Annulla l'inserimento dei dati", "Dateneingabe abbrechen", "Annuler la saisie"],
    1214: ["Aceptar los datos", "Accept data", "Accetta i dati", "Daten übernehmen", "Accepter les données"],
    1233: ["Valor incorrecto.\\nLa especialidad debe ser un número.", "Incorrect value.\\nSpecialty must be a number.", "Valore non corretto.\\nLa specialità deve essere un numero.", "Ungültiger Wert.\\nDas Fachgebiet muss eine Zahl sein.", "Valeur incorrecte.\\nLa spécialité doit être un nombre."],
    1238: ["El carácter '#' no es válido en los significados de una palabra.", "Character '#' is illegal for meanings of a word.", "Il carattere '#' non è ammesso nei significati di una parola.", "Das Zeichen '#' ist in Bedeutungen eines Wortes nicht erlaubt.", "Le caractère '#' est interdit dans les sens d'un mot."],
    1242: ["El carácter '%s' no es válido en los significados de una palabra.", "Character '%s' is illegal for meanings of a word.", "Il carattere '%s' non è ammesso nei significati di una parola.", "Das Zeichen '%s' ist in Bedeutungen eines Wortes nicht erlaubt.", "Le caractère '%s' est interdit dans les sens d'un mot."],
    1570: ['Indique qué función gramatical va a desempeñar el significado de la palabra "', 'Specify which is the grammar function that is going to play the meaning of word "', 'Indicare quale funzione grammaticale svolgerà il significato della parola "', 'Geben Sie an, welche grammatische Funktion die Bedeutung des Wortes hat: "', 'Indiquez la fonction grammaticale que va jouer le sens du mot "'],
    1571: ['Indique qué tipo de ADJETIVO es la palabra "', 'Specify which type of ADJECTIVE the word is "', 'Indicare che tipo di AGGETTIVO è la parola "', 'Geben Sie an, welche Art ADJEKTIV das Wort ist: "', "Indiquez quel type d'ADJECTIF est le mot \""],
    1572: ['Indique qué tipo de VERBO es la palabra "', 'Specify which type of VERB the word is "', 'Indicare che tipo di VERBO è la parola "', 'Geben Sie an, welche Art VERB das Wort ist: "', 'Indiquez quel type de VERBE est le mot "'],
    1573: ['Indique qué tipo de PARTICIPIO es la palabra "', 'Specify which type of PARTICIPLE the word is "', 'Indicare che tipo di PARTICIPIO è la parola "', 'Geben Sie an, welche Art PARTIZIP das Wort ist: "', 'Indiquez quel type de PARTICIPE est le mot "'],
    1574: ['Indique qué tipo de GERUNDIO es la palabra "', 'Specify which type of GERUND the word is "', 'Indicare che tipo di GERUNDIO è la parola "', 'Geben Sie an, welche Art GERUNDIUM das Wort ist: "', 'Indiquez quel type de GÉRONDIF est le mot "'],
    1575: ["Escriba los posibles significados de la palabra  <%s> como <%s>.", "Write the possible meanings of the word  <%s> as <%s>.", "Scrivere i possibili significati della parola  <%s> come <%s>.", "Schreiben Sie die möglichen Bedeutungen des Wortes  <%s> als <%s>.", "Écrivez les sens possibles du mot  <%s> comme <%s>."],
    1576: ["Escriba los posibles significados de la palabra <%s> como <%s>. Escriba la especialidad en la que se aplica.", "Write the possible meanings of the word <%s> as <%s>. Write the speciality in which it is applied.", "Scrivere i possibili significati della parola <%s> come <%s>. Scrivere la specialità in cui si applica.", "Schreiben Sie die möglichen Bedeutungen des Wortes <%s> als <%s>. Schreiben Sie das Fachgebiet, in dem sie gilt.", "Écrivez les sens possibles du mot <%s> comme <%s>. Écrivez la spécialité dans laquelle il s'applique."],
})
DESCRIPTIONS = [  # 1540 + n: the type page's ten choices, then the finer types
    ["Persona, cosa o idea: casa, árbol.", "A person, thing or idea: house, tree.", "Persona, cosa o idea: casa, albero.", "Person, Sache oder Begriff: Haus, Baum.", "Personne, chose ou idée : maison, arbre."],
    ["Dice cómo es un nombre: grande, rojo.", "Says what a noun is like: big, red.", "Dice com'è un nome: grande, rosso.", "Sagt, wie ein Substantiv ist: groß, rot.", "Dit comment est un nom : grand, rouge."],
    ["Modifica un verbo o un adjetivo: rápidamente.", "Modifies a verb or an adjective: quickly.", "Modifica un verbo o un aggettivo: velocemente.", "Bestimmt ein Verb oder Adjektiv näher: schnell.", "Modifie un verbe ou un adjectif : rapidement."],
    ["Una acción o un estado: comer, ser.", "An action or a state: to eat, to be.", "Un'azione o uno stato: mangiare, essere.", "Eine Handlung oder ein Zustand: essen, sein.", "Une action ou un état : manger, être."],
    ["El nombre de una persona o un lugar: María, Roma.", "The name of a person or a place: Mary, Rome.", "Il nome di una persona o di un luogo: Maria, Roma.", "Der Name einer Person oder eines Ortes: Maria, Rom.", "Le nom d'une personne ou d'un lieu : Marie, Rome."],
    ["Une palabras: de, con, sobre.", "Links words: of, with, on.", "Unisce parole: di, con, su.", "Verbindet Wörter: von, mit, auf.", "Relie des mots : de, avec, sur."],
    ["Forma del verbo como adjetivo: comido.", "A verb form used as an adjective: eaten.", "Forma del verbo come aggettivo: mangiato.", "Verbform als Adjektiv: gegessen.", "Forme du verbe employée comme adjectif : mangé."],
    ["Forma del verbo en curso: comiendo.", "A verb form in progress: eating.", "Forma del verbo in corso: mangiando.", "Verbform im Verlauf: essend.", "Forme du verbe en cours : en mangeant."],
    ["Une oraciones: y, pero, porque.", "Links clauses: and, but, because.", "Unisce frasi: e, ma, perché.", "Verbindet Sätze: und, aber, weil.", "Relie des propositions : et, mais, parce que."],
    ["Una exclamación: ¡ay!, ¡hola!", "An exclamation: oh!, hello!", "Un'esclamazione: ahi!, ciao!", "Ein Ausruf: ach!, hallo!", "Une exclamation : oh !, bonjour !"],
    ["Concuerda con el nombre en género y número.", "Agrees with its noun in gender and number.", "Concorda con il nome in genere e numero.", "Richtet sich nach dem Substantiv.", "S'accorde avec le nom en genre et en nombre."],
    ["No cambia de forma con el nombre.", "Keeps its form whatever the noun.", "Non cambia forma con il nome.", "Ändert seine Form nicht.", "Ne change pas de forme avec le nom."],
    ["Lleva complemento directo: comer algo.", "Takes a direct object: to eat something.", "Regge un complemento oggetto: mangiare qualcosa.", "Hat ein direktes Objekt: etwas essen.", "A un complément d'objet direct : manger quelque chose."],
    ["No lleva complemento directo: llegar.", "Takes no direct object: to arrive.", "Non regge un complemento oggetto: arrivare.", "Hat kein direktes Objekt: ankommen.", "N'a pas de complément d'objet direct : arriver."],
    ["Se conjuga con un pronombre reflexivo: lavarse.", "Conjugated with a reflexive pronoun: to wash oneself.", "Si coniuga con un pronome riflessivo: lavarsi.", "Wird mit Reflexivpronomen gebildet: sich waschen.", "Se conjugue avec un pronom réfléchi : se laver."],
    ["Ayuda a formar los tiempos de otros verbos: haber.", "Helps to form other verbs' tenses: to have.", "Aiuta a formare i tempi di altri verbi: avere.", "Bildet die Zeiten anderer Verben: haben.", "Aide à former les temps d'autres verbes : avoir."],
    ["Tercera persona de un verbo transitivo: come.", "Third person of a transitive verb: eats.", "Terza persona di un verbo transitivo: mangia.", "Dritte Person eines transitiven Verbs: isst.", "Troisième personne d'un verbe transitif : mange."],
    ["Tercera persona de un verbo intransitivo: llega.", "Third person of an intransitive verb: arrives.", "Terza persona di un verbo intransitivo: arriva.", "Dritte Person eines intransitiven Verbs: kommt an.", "Troisième personne d'un verbe intransitif : arrive."],
    ["Participio de un verbo transitivo: comido.", "Participle of a transitive verb: eaten.", "Participio di un verbo transitivo: mangiato.", "Partizip eines transitiven Verbs: gegessen.", "Participe d'un verbe transitif : mangé."],
    ["Participio de un verbo intransitivo: llegado.", "Participle of an intransitive verb: arrived.", "Participio di un verbo intransitivo: arrivato.", "Partizip eines intransitiven Verbs: angekommen.", "Participe d'un verbe intransitif : arrivé."],
    ["Gerundio de un verbo transitivo: comiendo.", "Gerund of a transitive verb: eating.", "Gerundio di un verbo transitivo: mangiando.", "Gerundium eines transitiven Verbs: essend.", "Gérondif d'un verbe transitif : en mangeant."],
    ["Gerundio de un verbo intransitivo: llegando.", "Gerund of an intransitive verb: arriving.", "Gerundio di un verbo intransitivo: arrivando.", "Gerundium eines intransitiven Verbs: ankommend.", "Gérondif d'un verbe intransitif : en arrivant."],
]
for n, texts in enumerate(DESCRIPTIONS):
    STRINGS[1540 + n] = texts

# The editor dialog (1100): title and control texts.
DIALOGS = {
    (1100, None): ["Editor de diccionarios", "Dictionary Editor", "Editor di dizionari", "Wörterbuch-Editor", "Éditeur de dictionnaires"],
    (1100, 141): [" &Palabra o frase ", " &Word or Phrase ", " &Parola o frase ", " &Wort oder Ausdruck ", " &Mot ou expression "],
    (1100, 189): [" Significados ", " Meanings ", " Significati ", " Bedeutungen ", " Sens "],
    (1100, 1): ["Cerrar", "Close", "Chiudi", "Schließen", "Fermer"],
}


# The filter panel (1101): a pop-up without caption; its type list's ten
# items separated by "|" (the English block keeps four Spanish items).
DIALOGS.update({
    (1101, 120): ["&Empieza por:", "&Beginning with:", "&Inizia con:", "&Beginnt mit:", "&Commence par :"],
    (1101, 121): ["&Termina en:", "End&ing with:", "&Finisce con:", "&Endet auf:", "&Finit par :"],
    (1101, 122): ["&Es del tipo:", "&Have the type:", "&È del tipo:", "&Hat die Wortart:", "&Est du type :"],
    (1101, 191): ["Todos los tipos|Nombre|Adjetivo|Adverbio|Verbo transitivo|Verbo intransitivo|Verbo reflexivo|Nombre propio|Preposición|Conjunción",
                  "All types|Noun|Adjective|Adverb|Transitive verb|Intransitive verb|Verbo reflexivo|Nombre propio|Preposición|Conjunción",
                  "Tutti i tipi|Sostantivo|Aggettivo|Avverbio|Verbo transitivo|Verbo intransitivo|Verbo riflessivo|Nome proprio|Preposizione|Congiunzione",
                  "Alle Wortarten|Substantiv|Adjektiv|Adverb|Transitives Verb|Intransitives Verb|Reflexives Verb|Eigenname|Präposition|Konjunktion",
                  "Tous les types|Nom|Adjectif|Adverbe|Verbe transitif|Verbe intransitif|Verbe pronominal|Nom propre|Préposition|Conjonction"],
    (1101, 1): ["&Aceptar", "&OK", "&OK", "&OK", "&OK"],
    (1101, 2): ["C&ancelar", "C&ancel", "&Annulla", "&Abbrechen", "&Annuler"],
})


# The entry assistant's frame (1102) and pages (1103 to 1109, 1111, 1112).
DIALOGS.update({
    (1102, None): ["Asistente de diccionario", "Dictionary Assistant", "Assistente del dizionario", "Wörterbuch-Assistent", "Assistant du dictionnaire"],
    (1102, 224): ["&Fin", "&End", "&Fine", "&Ende", "&Fin"],
    (1102, 2): ["&Cancelar", "&Cancel", "&Annulla", "&Abbrechen", "&Annuler"],
    (1102, 130): ["&<<", "&<<", "&<<", "&<<", "&<<"],
    (1102, 131): ["&>>", "&>>", "&>>", "&>>", "&>>"],
    (1109, 225): ["Define tipo", "Define Type", "Definisce il tipo", "Bestimmt Typ", "Définit le type"],
    (1109, 226): ["Especialidad", "Speciality", "Specialità", "Fachgebiet", "Spécialité"],
    (1108, 156): ["Un significado por línea; una línea vacía lo borra.", "One meaning a line; emptying a line deletes it.", "Un significato per riga; svuotare una riga lo cancella.", "Eine Bedeutung je Zeile; eine geleerte Zeile löscht sie.", "Un sens par ligne ; vider une ligne le supprime."],
    (1109, 156): ["La especialidad es el número de la lista.", "The speciality is the number in the list.", "La specialità è il numero nell'elenco.", "Das Fachgebiet ist die Nummer in der Liste.", "La spécialité est le numéro dans la liste."],
})
for number in (1103, 1104, 1105, 1106, 1107, 1108, 1111, 1112):
    DIALOGS[(number, None)] = DIALOGS[(1102, None)]
CHOICES = {  # page -> (control, type row) of its choices; texts are the type names
    1103: [(195, 0), (196, 1), (197, 2), (198, 3), (199, 4), (200, 5), (201, 6), (202, 7), (203, 8), (204, 9)],
    1104: [(205, 1), (206, 10)],
    1106: [(207, 3), (208, 11), (209, 12), (210, 13), (211, 14), (212, 15)],
    1105: [(214, 6), (215, 16)],
    1107: [(216, 7), (217, 17)],
}
GROUP_NAMES = [  # the type page's choices name groups, not types
    ["Sustantivo", "Noun", "Sostantivo", "Substantiv", "Nom"],
    ["Adjetivo", "Adjective", "Aggettivo", "Adjektiv", "Adjectif"],
    ["Adverbio", "Adverb", "Avverbio", "Adverb", "Adverbe"],
    ["Verbo", "Verb", "Verbo", "Verb", "Verbe"],
    ["Nombre propio", "Proper Noun", "Nome proprio", "Eigenname", "Nom propre"],
    ["Preposición", "Preposition", "Preposizione", "Präposition", "Préposition"],
    ["Participio", "Participle", "Participio", "Partizip", "Participe"],
    ["Gerundio", "Gerund", "Gerundio", "Gerundium", "Gérondif"],
    ["Conjunción", "Conjunction", "Congiunzione", "Konjunktion", "Conjonction"],
    ["Interjección", "Interjection", "Interiezione", "Interjektion", "Interjection"],
]
for page, choices in CHOICES.items():
    for n, (control, row) in enumerate(choices):
        names = GROUP_NAMES[n] if page == 1103 else TYPE_NAMES[row]
        if page == 1104 and row == 1:
            names = ["Adjetivo genérico", "Generic Adjective", "Aggettivo generico", "Generisches Adjektiv", "Adjectif générique"]
        DIALOGS[(page, control)] = names

# The gender-and-number page (1111) and the commands page (1112): the list
# texts of the marks, the controls, and the drop-down lists' items
# separated by "|" (German and French genders have a neuter).
STRINGS.update({
    1228: ["Masc.", "Male.", "Masc.", "Mask.", "Masc."],
    1229: ["Fem.", "Fem.", "Femm.", "Fem.", "Fém."],
    1230: ["Plur.", "Plur.", "Plur.", "Plur.", "Plur."],
    1231: ["Sing.", "Sing.", "Sing.", "Sing.", "Sing."],
    1236: ["Sí.", "Yes.", "Sì.", "Ja.", "Oui."],
})
DIALOGS.update({
    (1111, 155): ["Indique el género y el número de los significados que aparecen en la lista", "Specify the gender and number for the meanings that are shown in the list", "Indicare il genere e il numero dei significati mostrati nell'elenco", "Geben Sie Genus und Numerus der Bedeutungen in der Liste an", "Indiquez le genre et le nombre des sens affichés dans la liste"],
    (1111, 195): ["Gén:", "Gen:", "Gen:", "Gen:", "Genre :"],
    (1111, 196): ["Núm:", "Num:", "Num:", "Num:", "Nombre :"],
    (1111, 193): ["Ref:", "Ref:", "Rif:", "Refl:", "Pron :"],
    (1111, 197): ["&Significados:", "&Meanings:", "&Significati:", "&Bedeutungen:", "&Sens :"],
    (1111, 198): ["&Género:", "&Gender:", "&Genere:", "&Genus:", "&Genre :"],
    (1111, 199): ["&Número:", "&Number:", "&Numero:", "&Numerus:", "&Nombre :"],
    (1111, 186): ["Masculino|Femenino", "Male|Female", "Maschile|Femminile", "Männlich|Weiblich|Sächlich", "Masculin|Féminin|Neutre"],
    (1111, 187): ["Singular|Plural", "Singular|Plural", "Singolare|Plurale", "Singular|Plural", "Singulier|Pluriel"],
    (1111, 192): ["&Se traduce como", "&Is translated as", "&Si traduce come", "&Wird übersetzt als", "&Se traduit comme"],
    (1111, 194): ["Reflexivo.", "Reflexive.", "Riflessivo.", "Reflexiv.", "Pronominal."],
    (1111, 156): ["Seleccione uno o varios significados y elija su género y su número.", "Select one or more meanings, then choose their gender and number.", "Selezionare uno o più significati, poi sceglierne genere e numero.", "Wählen Sie eine oder mehrere Bedeutungen, dann Genus und Numerus.", "Sélectionnez un ou plusieurs sens, puis choisissez leur genre et leur nombre."],
    (1112, 155): ["Seleccione una o varias de las opciones siguientes si la palabra realiza alguna de estas acciones en la oración en la que se encuentra", "Select one or more of the following options, if the word perform any of these actions on the sentence in which is found", "Selezionare una o più delle opzioni seguenti se la parola compie una di queste azioni nella frase in cui si trova", "Wählen Sie eine oder mehrere der folgenden Optionen, wenn das Wort eine dieser Wirkungen auf seinen Satz hat", "Sélectionnez une ou plusieurs des options suivantes si le mot agit ainsi sur la phrase où il se trouve"],
    (1112, 157): ["Verbo en &modo:", "Verb is in &mode:", "Verbo al &modo:", "Verb im &Modus:", "Verbe au &mode :"],
    (1112, 190): ["Infinitivo|Indicativo|Subjuntivo|Condicional|Imperativo|Gerundio|Pasado Participio", "Infinitive|Indicative|Subjunctive|Conditional|Imperative|Gerund|Pasado Participio", "Infinito|Indicativo|Congiuntivo|Condizionale|Imperativo|Gerundio|Pasado Participio", "Infinitiv|Indikativ|Konjunktiv|Konditional|Imperativ|Gerundium|Pasado Participio", "Infinitif|Indicatif|Subjonctif|Conditionnel|Impératif|Gérondif|Pasado Participio"],
    (1112, 159): ["Si la palabra &siguiente es: ", "If &next word is: ", "Se la parola &successiva è: ", "Wenn das &nächste Wort ist: ", "Si le mot &suivant est : "],
    (1112, 141): ["&Traducir como:", "&Translate as:", "&Tradurre come:", "Ü&bersetzen als:", "&Traduire par :"],
    (1112, 160): ["Si la palabra &anterior es: ", "If &previous word is: ", "Se la parola &precedente è: ", "Wenn das &vorige Wort ist: ", "Si le mot &précédent est : "],
    (1112, 142): ["Traducir &como:", "Translate &as:", "Tradurre c&ome:", "Übersetzen &als:", "Traduire p&ar :"],
    (1112, 161): ["Traducir el verbo '&BE' como 'ESTAR'.", "Translate verb '&BE' as 'ESTAR'.", "Tradurre il verbo '&BE' come 'ESTAR'.", "Verb '&BE' als 'ESTAR' übersetzen.", "Traduire le verbe '&BE' par 'ESTAR'."],
    (1112, 162): ["Traducir el verbo '&HAVE' como 'TENER'.", "Translate verb '&HAVE' as 'TENER'.", "Tradurre il verbo '&HAVE' come 'TENER'.", "Verb '&HAVE' als 'TENER' übersetzen.", "Traduire le verbe '&HAVE' par 'TENER'."],
    (1112, 156): ["Las órdenes actúan sobre la oración en la que aparece la palabra.", "The commands act on the sentence in which the word appears.", "I comandi agiscono sulla frase in cui compare la parola.", "Die Befehle wirken auf den Satz, in dem das Wort steht.", "Les commandes agissent sur la phrase où figure le mot."],
})

# The library's icons: the same numbers in every block.
PICTURES = {  # icon id -> picture file
    100: "delete_word.png", 101: "save.png", 102: "first.png", 103: "previous.png",
    104: "next.png", 105: "last.png", 106: "add.png", 107: "change.png", 113: "find.png",
    114: "tip.png", 115: "cancel.png", 116: "accept.png", 117: "filter.png", 119: "editor.png",
    120: "delete_meaning.png",
}
# The flags, which the editor finds by name (IDI_FLAG_<acronym>); listed so
# that they travel with the catalogue.
for number, acronym in enumerate(["es", "en", "it", "de", "fr", "me", "us"], start=130):
    PICTURES[number] = f"flag_{acronym}.png"


def escape(text):
    return text


def write(index, lang):
    offset = index * 1000
    lines = ["catalogue 1", f"# Glossmith: the dictionary editor's texts in {NAMES[lang]} (block {offset})", ""]
    for number in sorted(STRINGS):
        lines.append(f"string {offset + number} = {escape(STRINGS[number][index])}")
    lines.append("")
    for (dialog, control), texts in DIALOGS.items():
        key = f"{offset + dialog}" if control is None else f"{offset + dialog}.{control}"
        lines.append(f"dialog {key} = {texts[index]}")
    lines.append("")
    for number, file in sorted(PICTURES.items()):
        lines.append(f"icon {number} = glossmith_{file}")
    with open(f"Glossmith{lang}.cat", "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


for i, lang in enumerate(LANGS):
    write(i, lang)
