#!/usr/bin/env python3
"""Writes the fixed Spanish and French texts of the translation benchmark.

Everyday sentences from a few templates over the vocabulary of the bundled
Es2It and Fr2Es dictionaries, chosen by a seeded generator, so the same text
comes out on every run:

    python3 bench/data/make_romance_text.py es > bench/data/es_10k.txt
    python3 bench/data/make_romance_text.py fr > bench/data/fr_10k.txt

An Italian text over the It2Es vocabulary ("it") checks that direction the
same way (qob_translate --not-found "[[" "]]" It2Es); no apertium pair takes
Italian to Spanish, so it is not committed.

Nouns carry their gender here (the dictionaries give the target's, not the
source's); adjectives and verbs are inflected by the regular rules plus the
irregular forms listed below. The committed texts are what the benchmark and
its test read; this script only documents how they were made. With
--words N it goes on to N words (long_text_bench makes its 110,000-word
Spanish text so); the first 10,500 words stay the same. Written as
UTF-8; the benchmark converts them to Windows-1252 where the engine wants it.
"""
import argparse
import random
import sys

# ---------------------------------------------------------------- Spanish

ES_MASCULINE = """perro gato libro hombre niño día coche amigo tiempo caballo
padre hermano hijo año mes mundo país trabajo lugar dinero pan vino café
pescado árbol jardín río mar sol cielo fuego aire pájaro ojo corazón nombre
tren avión barco camino viaje mercado hospital médico profesor estudiante
chico rey amor problema gobierno teléfono ordenador juego color invierno
verano zapato pueblo puente vaso plato precio número pie diente fin
principio""".split()
ES_FEMININE = """casa mujer ciudad mesa madre hermana hija familia persona
semana hora noche calle puerta ventana habitación cocina escuela leche carne
fruta manzana flor montaña luna tierra cabeza mano voz palabra pregunta
respuesta historia carta tienda iglesia chica guerra paz vida muerte idea
cosa empresa oficina música película lluvia nieve silla cama playa isla
piedra comida cena clase lengua pierna boca""".split()
ES_ADJECTIVES = """grande pequeño bueno malo nuevo viejo bonito feo largo
corto alto bajo rojo blanco negro amarillo caliente frío triste rápido lento
cansado rico pobre fuerte importante libre lleno vacío limpio claro oscuro
abierto cerrado""".split()
ES_TRANSITIVE = """tener hacer ver saber querer hablar comer beber leer
escribir comprar vender abrir cerrar llevar tomar encontrar buscar conocer
pensar esperar escuchar mirar pagar aprender enseñar terminar llamar cantar
usar ayudar dejar perder ganar recibir cocinar lavar entender recordar
olvidar""".split()
ES_INTRANSITIVE = """vivir dormir llegar salir entrar trabajar jugar correr
caminar viajar""".split()
ES_ADVERBS = "ahora hoy ayer siempre aquí allí también pronto".split()
ES_PREPOSITIONS = "en con sin sobre entre hasta desde hacia durante".split()
ES_NUMBERS = "dos tres cuatro cinco seis siete ocho nueve diez veinte".split()
ES_TIMES = ["día", "semana", "mes", "año", "noche", "mañana"]
ES_NAMES = ["Juan", "María", "Pedro", "Ana", "Pablo", "Laura"]
# third person singular, third person plural, first person plural
ES_IRREGULAR = {
    "tener": ("tiene", "tienen", "tenemos"), "hacer": ("hace", "hacen", "hacemos"),
    "ver": ("ve", "ven", "vemos"), "saber": ("sabe", "saben", "sabemos"),
    "querer": ("quiere", "quieren", "queremos"),
    "encontrar": ("encuentra", "encuentran", "encontramos"),
    "pensar": ("piensa", "piensan", "pensamos"), "cerrar": ("cierra", "cierran", "cerramos"),
    "entender": ("entiende", "entienden", "entendemos"),
    "recordar": ("recuerda", "recuerdan", "recordamos"),
    "perder": ("pierde", "pierden", "perdemos"), "dormir": ("duerme", "duermen", "dormimos"),
    "jugar": ("juega", "juegan", "jugamos"), "conocer": ("conoce", "conocen", "conocemos"),
}


def es_plural(word):
    if word[-1] in "aeiouáéó":
        return word + "s"
    if word.endswith("z"):
        return word[:-1] + "ces"
    for accented, plain in (("ón", "on"), ("ín", "in"), ("és", "es")):
        if word.endswith(accented):
            return word[:-2] + plain + "es"
    return word + "es"


def es_adjective(adjective, feminine, plural):
    if feminine and adjective.endswith("o"):
        adjective = adjective[:-1] + "a"
    return es_plural(adjective) if plural else adjective


def es_verb(verb, form):
    """form: 0 third singular, 1 third plural, 2 first plural."""
    if verb in ES_IRREGULAR:
        return ES_IRREGULAR[verb][form]
    stem, ending = verb[:-2], verb[-2:]
    vowel = "a" if ending == "ar" else "e"
    return stem + (vowel, vowel + "n", ending[0] + "mos")[form]


def es_noun_phrase(r, definite=True, plural=False, adjective=False):
    feminine = r.random() < 0.5
    noun = r.choice(ES_FEMININE if feminine else ES_MASCULINE)
    if definite:
        article = ("las" if plural else "la") if feminine else ("los" if plural else "el")
    else:
        article = "una" if feminine else "un"
    words = [article, es_plural(noun) if plural else noun]
    if adjective:
        words.append(es_adjective(r.choice(ES_ADJECTIVES), feminine, plural))
    return " ".join(words), feminine, plural


# ----------------------------------------------------------------- French

FR_MASCULINE = """chien chat livre homme enfant jour ami temps cheval père
frère fils mois soir monde pays travail argent pain vin lait café poisson
fruit arbre jardin fleuve soleil ciel feu oiseau cœur mot nom train avion
bateau chemin voyage magasin marché hôpital médecin professeur étudiant
garçon roi amour gouvernement bureau téléphone ordinateur film jeu hiver
été lit vêtement village pont verre repas dîner prix nombre pied""".split()
FR_FEMININE = """maison femme ville voiture table mère sœur fille famille
personne semaine heure nuit rue porte fenêtre chambre cuisine école place
viande pomme fleur mer montagne lune terre tête main voix question réponse
histoire lettre église guerre paix vie mort idée partie chose entreprise
musique couleur pluie neige chaise chaussure plage île pierre assiette
classe langue jambe bouche dent fin""".split()
FR_ADJECTIVES = """grand petit bon mauvais jeune rouge noir vert chaud froid
triste facile difficile rapide lent fatigué riche pauvre fort important
libre plein vide propre clair sombre ouvert fermé""".split()
FR_TRANSITIVE = """avoir faire voir vouloir parler manger lire écrire
acheter vendre ouvrir fermer porter prendre trouver chercher penser aimer
attendre écouter regarder demander répondre apprendre commencer finir
appeler chanter utiliser aider laisser perdre gagner cuisiner laver
comprendre montrer oublier""".split()
FR_INTRANSITIVE = """arriver sortir entrer travailler jouer marcher voyager
dormir""".split()
FR_ADVERBS = "maintenant aujourd'hui toujours ici aussi bientôt".split()
FR_ADVERBS = [a for a in FR_ADVERBS if "'" not in a]
FR_PREPOSITIONS = "avec sans sur entre depuis vers pendant devant derrière".split()
FR_NUMBERS = "deux trois quatre cinq six sept huit neuf dix vingt".split()
FR_TIMES = ["jour", "semaine", "mois", "soir", "matin", "nuit"]
FR_NAMES = ["Jean", "Marie", "Pierre", "Anne", "Paul", "Claire"]
# "le" and "la" lose their vowel before these (every h of the vocabulary is
# mute).
FR_ELIDING_INITIALS = "aeiouhéèêâîôœ"
FR_IRREGULAR = {
    "avoir": ("a", "ont", "avons"), "faire": ("fait", "font", "faisons"),
    "voir": ("voit", "voient", "voyons"), "vouloir": ("veut", "veulent", "voulons"),
    "lire": ("lit", "lisent", "lisons"), "écrire": ("écrit", "écrivent", "écrivons"),
    "prendre": ("prend", "prennent", "prenons"),
    "apprendre": ("apprend", "apprennent", "apprenons"),
    "comprendre": ("comprend", "comprennent", "comprenons"),
    "ouvrir": ("ouvre", "ouvrent", "ouvrons"), "sortir": ("sort", "sortent", "sortons"),
    "dormir": ("dort", "dorment", "dormons"), "acheter": ("achète", "achètent", "achetons"),
    "appeler": ("appelle", "appellent", "appelons"), "manger": ("mange", "mangent", "mangeons"),
    "voyager": ("voyage", "voyagent", "voyageons"),
    "commencer": ("commence", "commencent", "commençons"),
}


# Plurals outside the rules below.
FR_IRREGULAR_PLURALS = {"travail": "travaux", "ciel": "cieux", "œil": "yeux"}


def fr_plural(word):
    if word in FR_IRREGULAR_PLURALS:
        return FR_IRREGULAR_PLURALS[word]
    if word[-1] in "sxz":
        return word
    if word.endswith(("eau", "eu")):
        return word + "x"
    if word.endswith("al"):
        return word[:-2] + "aux"
    return word + "s"


def fr_adjective(adjective, feminine, plural):
    if feminine:
        if adjective == "bon":
            adjective = "bonne"
        elif not adjective.endswith("e"):
            adjective += "e"
    return fr_plural(adjective) if plural else adjective


def fr_verb(verb, form):
    if verb in FR_IRREGULAR:
        return FR_IRREGULAR[verb][form]
    stem, ending = verb[:-2], verb[-2:]
    if ending == "er":
        return stem + ("e", "ent", "ons")[form]
    if ending == "ir":
        return stem + ("it", "issent", "issons")[form]
    return stem + ("", "ent", "ons")[form]  # -re: attendre, perdre, répondre, vendre


def fr_noun_phrase(r, definite=True, plural=False, adjective=False):
    feminine = r.random() < 0.5
    noun = r.choice(FR_FEMININE if feminine else FR_MASCULINE)
    if plural:
        article = "les" if definite else "des"
    elif definite:
        article = "la" if feminine else "le"
    else:
        article = "une" if feminine else "un"
    noun = fr_plural(noun) if plural else noun
    adjective_text = fr_adjective(r.choice(FR_ADJECTIVES), feminine, plural) if adjective else ""
    if article in ("le", "la") and noun[0] in FR_ELIDING_INITIALS:
        text = "l'" + noun  # l'homme, l'école
    else:
        text = article + " " + noun
    return (text + " " + adjective_text).rstrip(), feminine, plural


# ---------------------------------------------------------------- Italian

IT_MASCULINE = """cane gatto libro uomo bambino giorno tavolo amico tempo cavallo
padre fratello figlio anno mese mondo paese lavoro posto denaro pane vino
latte caffè pesce albero fiore giardino fiume mare sole cielo fuoco uccello
occhio cuore nome treno aereo viaggio negozio mercato ospedale medico
professore studente ragazzo amore problema governo ufficio telefono gioco
colore inverno vestito villaggio ponte bicchiere piatto cibo prezzo numero
piede dente letto""".split()
IT_FEMININE = """casa acqua donna città macchina madre sorella figlia famiglia
persona settimana ora notte mattina sera strada porta finestra camera cucina
scuola carne frutta mela montagna luna terra aria mano voce parola domanda
risposta storia lettera nave chiesa guerra pace vita morte idea parte cosa
azienda musica pioggia neve sedia scarpa spiaggia isola pietra cena
colazione classe lingua gamba bocca""".split()
IT_ADJECTIVES = """grande piccolo buono cattivo nuovo vecchio giovane bello
brutto lungo corto alto basso rosso bianco nero verde giallo caldo freddo
felice triste facile difficile veloce lento stanco ricco povero forte
importante libero pieno vuoto pulito chiaro scuro aperto chiuso""".split()
IT_TRANSITIVE = """avere fare vedere sapere volere parlare mangiare bere
leggere scrivere comprare vendere aprire chiudere portare prendere trovare
cercare conoscere pensare amare aspettare ascoltare guardare pagare chiedere
imparare insegnare cominciare finire chiamare cantare usare aiutare mettere
lasciare seguire perdere ricevere sentire cucinare lavare capire mostrare
ricordare dimenticare""".split()
IT_INTRANSITIVE = """vivere dormire arrivare uscire entrare lavorare giocare
correre camminare viaggiare andare venire""".split()
IT_ADVERBS = "adesso oggi ieri sempre qui anche presto".split()
IT_PREPOSITIONS = "con senza tra verso durante".split()
IT_NUMBERS = "due tre quattro cinque sei sette otto nove dieci venti".split()
IT_TIMES = ["giorno", "settimana", "mese", "anno", "sera", "mattina", "notte"]
IT_NAMES = ["Marco", "Giulia", "Luca", "Anna", "Paolo", "Sara"]
IT_IRREGULAR = {
    "avere": ("ha", "hanno", "abbiamo"), "fare": ("fa", "fanno", "facciamo"),
    "sapere": ("sa", "sanno", "sappiamo"), "volere": ("vuole", "vogliono", "vogliamo"),
    "bere": ("beve", "bevono", "beviamo"), "uscire": ("esce", "escono", "usciamo"),
    "andare": ("va", "vanno", "andiamo"), "venire": ("viene", "vengono", "veniamo"),
}
# -ire verbs that put -isc- in the present
IT_ISC = {"finire", "capire"}
IT_IRREGULAR_PLURALS = {"uomo": "uomini", "amico": "amici", "medico": "medici",
                        "mano": "mani", "problema": "problemi"}


def it_plural(word, feminine):
    if word in IT_IRREGULAR_PLURALS:
        return IT_IRREGULAR_PLURALS[word]
    if word[-1] not in "aeio":  # città, caffè: the same in the plural
        return word
    if word.endswith("io"):
        return word[:-1]
    if word.endswith(("co", "go")):
        return word[:-1] + "hi"
    if word.endswith(("cia", "gia")) and feminine and word[-4] not in "aeiou":
        return word[:-2] + "e"  # pioggia, spiaggia: piogge, spiagge
    if word.endswith(("ca", "ga")) and feminine:
        return word[:-1] + "he"
    if word.endswith("a") and feminine:
        return word[:-1] + "e"
    return word[:-1] + "i"


def it_adjective(adjective, feminine, plural):
    if adjective.endswith("o"):
        if feminine:
            adjective = adjective[:-1] + "a"
        return it_plural(adjective, feminine) if plural else adjective
    return adjective[:-1] + "i" if plural else adjective


def it_verb(verb, form):
    """form: 0 third singular, 1 third plural, 2 first plural."""
    if verb in IT_IRREGULAR:
        return IT_IRREGULAR[verb][form]
    stem, ending = verb[:-3], verb[-3:]
    if form == 2:
        if stem.endswith("i"):
            stem = stem[:-1]
        elif stem.endswith(("c", "g")) and ending == "are":
            stem += "h"
        return stem + "iamo"
    if verb in IT_ISC:
        return stem + ("isce", "iscono")[form]
    if ending == "are":
        return stem + ("a", "ano")[form]
    return stem + ("e", "ono")[form]


def it_takes_lo(noun):
    return (noun[0] == "s" and noun[1] not in "aeiouàèéìòù") or noun[0] == "z" or \
        noun.startswith(("gn", "ps"))


def it_noun_phrase(r, definite=True, plural=False, adjective=False):
    feminine = r.random() < 0.5
    noun = r.choice(IT_FEMININE if feminine else IT_MASCULINE)
    vowel = noun[0] in "aeiouàèéìòù"
    if plural:
        noun = it_plural(noun, feminine)
    if definite:
        if feminine:
            article = "le" if plural else ("l'" if vowel else "la")
        elif plural:
            article = "gli" if vowel or it_takes_lo(noun) else "i"
        else:
            article = "l'" if vowel else ("lo" if it_takes_lo(noun) else "il")
    elif feminine:
        article = "un'" if vowel else "una"
    else:
        article = "uno" if it_takes_lo(noun) else "un"
    words = article + ("" if article.endswith("'") else " ") + noun
    if adjective:
        words += " " + it_adjective(r.choice(IT_ADJECTIVES), feminine, plural)
    return words, feminine, plural


# ------------------------------------------------------------- sentences


class Language:
    """A language's words and inflections, as the templates use them."""

    def __init__(self, prefix, noun_phrase, adjective, verb, words):
        g = globals()
        for name in ("transitive", "intransitive", "adjectives", "adverbs", "prepositions",
                     "numbers", "times", "names"):
            setattr(self, name, g[f"{prefix}_{name.upper()}"])
        self.noun_phrase, self.adjective, self.verb = noun_phrase, adjective, verb
        # we, they, he or she, with, and, each, the copula (singular,
        # plural), and the texts of three templates
        self.__dict__.update(words)


LANGUAGES = {
    "es": Language("ES", es_noun_phrase, es_adjective, es_verb, dict(
        we="Nosotros", he_she=["Él", "Ella"], with_="en", and_="y", each="cada",
        copula=("es", "son"), very="{} {} muy {}.", but="{} no {} {}, pero {} {} {}.",
        count="Ellos {adverb} {verb} {number} {nouns}.")),
    "fr": Language("FR", fr_noun_phrase, fr_adjective, fr_verb, dict(
        we="Nous", he_she=["Il", "Elle"], with_="avec", and_="et", each="chaque",
        copula=("est", "sont"), very="{} {} très {}.", but="{} {} {}, mais {} {} {}.",
        count="Ils {verb} {number} {nouns} {adverb}.")),
    "it": Language("IT", it_noun_phrase, it_adjective, it_verb, dict(
        we="Noi", he_she=["Lui", "Lei"], with_="con", and_="e", each="ogni",
        copula=("è", "sono"), very="{} {} molto {}.", but="{} non {} {}, ma {} {} {}.",
        count="Loro {adverb} {verb} {number} {nouns}.")),
}


def cap(text):
    return text[0].upper() + text[1:]


def sentence(r, lang):
    """One sentence of the kinds the translation tests show."""
    def np(**kw):
        return lang.noun_phrase(r, **kw)[0]

    def t():
        return r.choice(lang.transitive)

    def subject_is_adjective():
        phrase, feminine, plural = lang.noun_phrase(r, plural=r.random() < 0.5)
        return phrase, lang.copula[plural], lang.adjective(r.choice(lang.adjectives), feminine,
                                                           plural)

    def count():
        adverb, verb, number = r.choice(lang.adverbs), lang.verb(t(), 1), r.choice(lang.numbers)
        nouns = lang.noun_phrase(r, plural=True)[0].split(" ", 1)[-1]
        return lang.count.format(adverb=adverb, verb=verb, number=number, nouns=nouns)

    def but():
        a, b = subject_is_adjective(), subject_is_adjective()
        return lang.but.format(cap(a[0]), a[1], a[2], *b)

    templates = [
        lambda: f"{cap(np(adjective=True))} {lang.verb(t(), 0)} {np()}.",
        lambda: f"{lang.we} {lang.verb(t(), 2)} {np(definite=False, adjective=True)} "
                f"{lang.with_} {np()}.",
        lambda: (lambda a: lang.very.format(cap(a[0]), a[1], a[2]))(subject_is_adjective()),
        lambda: f"{cap(np(plural=True))} {lang.verb(t(), 1)} {np(plural=True)} "
                f"{r.choice(lang.adverbs)}.",
        lambda: f"{r.choice(lang.he_she)} {lang.verb(r.choice(lang.intransitive), 0)} "
                f"{r.choice(lang.prepositions)} {np()} {lang.each} {r.choice(lang.times)}.",
        lambda: f"{r.choice(lang.names)} {lang.and_} {np()} "
                f"{lang.verb(r.choice(lang.intransitive), 1)} {r.choice(lang.prepositions)} "
                f"{np(adjective=True)}.",
        but,
        count,
    ]
    return r.choice(templates)()


def main():
    parser = argparse.ArgumentParser(prog="make_romance_text.py")
    parser.add_argument("language", choices=sorted(LANGUAGES))
    parser.add_argument("--words", type=int, default=10500, help="words to write, at least")
    arguments = parser.parse_args()
    lang = LANGUAGES[arguments.language]
    r = random.Random(29)
    words = 0
    lines = []
    while words < arguments.words:
        s = sentence(r, lang)
        words += len(s.split())
        lines.append(s)
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
