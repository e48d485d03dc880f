"""Writes verb_shapes.cmd beside this script (Windows-1252): the rules that
turn an Italian dative pronoun with "piacere" or "mancare" into a German
subject with "mögen", "vermissen" or "gern", one rule a shape, since the rule
language has no optional item."""
import os
import re
import sys
P = [("mi","ich","FIRST","SINGULAR"),("ti","du","SECOND","SINGULAR"),("gli","er","THIRD","SINGULAR"),
     ("le","sie","THIRD","SINGULAR"),("ci","wir","FIRST","PLURAL"),("vi","ihr","SECOND","PLURAL")]
VERBS = [("piacere","mögen"),("mancare","vermissen"),("servire","brauchen")]
# The words a verb's item matches: "serve" is also the plural of "serva"
# ("le serve"), read with both roots, so the item names the form as well,
# and the rule makes it the verb (a noun's type would leave "brauchen"
# unconjugated).
VERB_WORDS = {"servire": '"servire","serve"'}
VERB_TYPE = {"servire": " GRAMTYPE = VT"}
def verb_word(it):
    return "WORD(" + VERB_WORDS.get(it, f'"{it}"') + ")"
DEMONSTRATIVE = 'WORD("questo","questa","questi","queste","quello","quella","quelli","quelle","quel","quei")'
# object shapes: (items, indices relative to the object's first item, declension lines)
def objs(base):
    # returns list of (pattern items, output refs, declension settings)
    a, b, c = base, base+1, base+2
    return [
      # an adjective after the noun goes before it, declined with the article
      # ("mi piace il vino francese" is "ich mag den französischen Wein")
      (["TYPE(RD)","TYPE(SS)","TYPE(AA)"], f"${a} ${c} ${b}", [f"#{a} {{ GENDER = {b} NUMBER = {b} DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }}",
                                                  f"#{c} {{ GENDER = {b} NUMBER = {b} DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }}"]),
      (["TYPE(RI)","TYPE(SS)","TYPE(AA)"], f"${a} ${c} ${b}", [f"#{a} {{ GENDER = {b} NUMBER = {b} DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }}",
                                                  f"#{c} {{ GENDER = {b} NUMBER = {b} DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }}"]),
      (["TYPE(RD)","TYPE(AP)","TYPE(SS)"], f"${b} ${c}", [f"#{b} {{ GENDER = {c} NUMBER = {c} GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }}"]),
      (["TYPE(AP)","TYPE(SS)"], f"${a} ${b}", [f"#{a} {{ GENDER = {b} NUMBER = {b} GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }}"]),
      (["TYPE(RD)","TYPE(SS)"], f"${a} ${b}", [f"#{a} {{ GENDER = {b} NUMBER = {b} DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }}"]),
      (["TYPE(RI)","TYPE(SS)"], f"${a} ${b}", [f"#{a} {{ GENDER = {b} NUMBER = {b} DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }}"]),
      # a demonstrative declines as a determiner ("diesen Platz", "dieses Buch")
      ([DEMONSTRATIVE,"TYPE(SS)"], f"${a} ${b}", [f"#{a} {{ GENDER = {b} NUMBER = {b} GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }}"]),
      (["TYPE(SS)"], f"${a}", []),
    ]
out = []
w = out.append
w("// Verbs and word order. Written by make_verb_shapes.py: change")
w("// the script and run it again rather than the rules.")
w("// Italian names who likes or misses something by a pronoun of the dative,")
w("// German by the subject: \"mi piace il caffè\" is \"ich mag den Kaffee\", \"mi")
w("// manca mia madre\" \"ich vermisse meine Mutter\", and \"mi piace leggere\" is")
w("// the verb with \"gern\" (\"ich lese gern\"). The pronoun becomes the subject,")
w("// the verb takes its person, the thing liked or missed is the object.")
# The stressed pronoun after "a" says the same ("a me piace il caffè" is
# "ich mag den Kaffee"); "non" follows it.
STRESSED = [("me","ich","FIRST","SINGULAR"),("te","du","SECOND","SINGULAR"),("lui","er","THIRD","SINGULAR"),
            ("lei","sie","THIRD","SINGULAR"),("noi","wir","FIRST","PLURAL"),("voi","ihr","SECOND","PLURAL")]
for pron, subj, person, number in P + STRESSED:
    stressed = (pron, subj, person, number) in STRESSED
    w(f"KEYWORD(\"{pron}\") {{")
    for it, de in VERBS:
        for neg in (True, False):
            if stressed:
                items = ["WORD(\"a\")", f"KWRD(\"{pron}\")"] + (["WORD(\"non\")"] if neg else [])
            else:
                items = (["WORD(\"non\")"] if neg else []) + [f"KWRD(\"{pron}\")"]
            items.append(verb_word(it))
            v = len(items)      # the verb
            nicht = " nicht" if neg else ""
            head = " + ".join(items)
            verb = f"#{v} {{{VERB_TYPE.get(it, '')} TRANSLATION = \"{de}\" PERSON = {person} NUMBER = {number} }}"
            if it == "piacere":
                # an infinitive: the verb with "gern"
                i = v + 1
                # An infinitive that is also a plural adjective ("leggere",
                # of "leggero") is the verb here; so is a phrase of "fare"
                # or "prendere" that translates as one ("fare sport" is
                # "Sport treiben").
                shapes = (("TYPE(VT,VI,VR,AA)", "SUFFIX(\"are\",\"ere\",\"ire\",\"rre\")", ""),
                          ("TYPE(XI,ZI,XJ)", "SUFFIX(\"are\",\"ere\",\"ire\",\"rre\")", "GRAMTYPE = VT "),
                          ("TYPE(VT,VI)", "PREFFIX(\"fare \",\"prendere \")", ""))
                for types, form, retype in shapes:
                    # A question puts the verb first ("ti piace leggere?" is
                    # "liest du gern?", "vi piace cantare?" "singt ihr gern?").
                    if not neg and not stressed and form.startswith("SUFFIX"):
                        w(f"  MATCH({head} + {types} | {form} + WORD(\"?\")) {{")
                        w(f"    ACTION {{ #{i+1} {{ TOPHRASE = FALSE }} }}")
                        w("    PHRASE {")
                        w(f"      #0 {{ GRAMTYPE = VT MODE = {v} TIME = {v} PERSON = {v} NUMBER = {v} CASE = 1 TRANSLATION = \"${i} {subj} gern\" }}")
                        w(f"      #{i} {{ {retype}MODE = {v} TIME = {v} PERSON = {person} NUMBER = {number} }}")
                        w("    }")
                        w("  }")
                    for adv in (True, False):
                        w(f"  MATCH({head} + {types} | {form}{' + TYPE(DD)' if adv else ''}) {{")
                        w("    PHRASE {")
                        w(f"      #0 {{ GRAMTYPE = VT MODE = {v} TIME = {v} PERSON = {v} NUMBER = {v} CASE = 1 TRANSLATION = \"{subj} ${i}{f' ${i+1}' if adv else ''}{nicht} gern\" }}")
                        w(f"      #{i} {{ {retype}MODE = {v} TIME = {v} PERSON = {person} NUMBER = {number} }}")
                        w("    }")
                        w("  }")
            for adv in (True, False):
                base = v + (2 if adv else 1)
                for items, refs, decl in objs(base):
                    if it == "mancare" and items[0] == "TYPE(RI)":
                        # a thing one lacks: "mi manca un libro" is "mir
                        # fehlt ein Buch", the thing the subject
                        if neg:
                            continue
                        dat = {"ich": "mir", "du": "dir", "er": "ihm", "sie": "ihr", "wir": "uns", "ihr": "euch"}[subj]
                        pat = head + (" + TYPE(DD)" if adv else "") + "".join(" + " + x for x in items)
                        w(f"  MATCH({pat}) {{")
                        w("    PHRASE {")
                        w(f"      #0 {{ GRAMTYPE = VT MODE = {v} TIME = {v} PERSON = {v} NUMBER = {v} CASE = 1 TRANSLATION = \"{dat} ${v} {refs}" + (f" ${v+1}" if adv else "") + "\" }")
                        w(f"      #{v} {{ TRANSLATION = \"fehlen\" }}")
                        w(f"      #{base} {{ GENDER = {base+1} NUMBER = {base+1} DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }}")
                        if len(items) == 3:
                            w(f"      #{base+2} {{ GENDER = {base+1} NUMBER = {base+1} DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }}")
                        w("    }")
                        w("  }")
                        continue
                    pat = head + (" + TYPE(DD)" if adv else "") + "".join(" + " + x for x in items)
                    tr = f"{subj} ${v} {refs}{nicht}" + (f" ${v+1}" if adv else "")
                    w(f"  MATCH({pat}) {{")
                    w("    PHRASE {")
                    w(f"      #0 {{ GRAMTYPE = VT MODE = {v} TIME = {v} PERSON = {v} NUMBER = {v} CASE = 1 TRANSLATION = \"{tr}\" }}")
                    w("      " + verb)
                    for d in decl:
                        w("      " + d)
                    w("    }")
                    w("  }")
        # the thing liked or missed before the pronoun ("questa canzone mi
        # piace" is "ich mag dieses Lied")
        if stressed:
            continue
        for pre, refs, decl in (
                (["TYPE(RD)", "TYPE(SS)"], "$1 $2", "#1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }"),
                (["WORD(\"questo\",\"questa\",\"questi\",\"queste\",\"quel\",\"quello\",\"quella\",\"quei\",\"quelle\")", "TYPE(SS)"], "$1 $2",
                 "#1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }"),
                (["TYPE(SS)"], "$1", None)):
            for neg in (True, False):
                for adv in (True, False):
                    k = len(pre) + (2 if neg else 1)
                    v = k + 1
                    pat = " + ".join(pre) + (" + WORD(\"non\")" if neg else "") + f" + KWRD(\"{pron}\") + " + verb_word(it) + (" + TYPE(DD)" if adv else "")
                    tr = f"{subj} ${v} {refs}" + (" nicht" if neg else "") + (f" ${v+1}" if adv else "")
                    w(f"  MATCH({pat}) {{")
                    w("    PHRASE {")
                    w(f"      #0 {{ GRAMTYPE = VT MODE = {v} TIME = {v} PERSON = {v} NUMBER = {v} CASE = 1 TRANSLATION = \"{tr}\" }}")
                    w(f"      #{v} {{{VERB_TYPE.get(it, '')} TRANSLATION = \"{de}\" PERSON = {person} NUMBER = {number} }}")
                    if decl:
                        w("      " + decl)
                    w("    }")
                    w("  }")
    w("}")
# A compound tense of "piacere" is "gefallen": the thing liked is the
# subject, the pronoun the dative, "haben" its auxiliary ("mi è piaciuto il
# film" is "der Film hat mir gefallen", "ti è piaciuto?" "hat es dir
# gefallen?"); "molto" there is "sehr".
w("// A compound tense of \"piacere\" is \"gefallen\", the thing liked its subject")
w("// and the pronoun the dative (\"mi è piaciuto il film\" is \"der Film hat mir")
w("// gefallen\", \"ti è piaciuto?\" \"hat es dir gefallen?\").")
PIACIUTO = "WORD(\"piaciuto\",\"piaciuta\",\"piaciuti\",\"piaciute\")"
DAT = {"mi": "mir", "ti": "dir", "gli": "ihm", "le": "ihr", "ci": "uns", "vi": "euch"}
for pron, subj, person, number in P:
    dat = DAT[pron]
    w(f"KEYWORD(\"{pron}\") {{")
    for neg in (True, False):
        items = (["WORD(\"non\")"] if neg else []) + [f"KWRD(\"{pron}\")", "WORD(\"essere\")", PIACIUTO]
        aux = len(items) - 1
        nicht = " nicht" if neg else ""
        # the thing liked before the pronoun ("il film mi è piaciuto")
        for pre, refs, noun, decl in (
                (["TYPE(RD)", "TYPE(AP)", "TYPE(SS)"], "$2 $3", 3, ["#2 { GENDER = 3 NUMBER = 3 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }"]),
                (["TYPE(RD)", "TYPE(SS)"], "$1 $2", 2, ["#1 { GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }"]),
                (["TYPE(AP,RI)", "TYPE(SS)"], "$1 $2", 2, ["#1 { GENDER = 2 NUMBER = 2 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }"]),
                (["WORD(\"questo\",\"questa\",\"questi\",\"queste\",\"quel\",\"quello\",\"quella\",\"quei\",\"quelle\")", "TYPE(SS)"], "$1 $2", 2,
                 ["#1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }"]),
                (["TYPE(SS)"], "$1", 1, []),
                (["TYPE(NP)"], "$1", "SINGULAR", [])):
            for adv in ("molto", "DD", None):
                advitem = {"molto": ["WORD(\"molto\",\"tanto\")"], "DD": ["TYPE(DD)"], None: []}[adv]
                k = len(pre) + (2 if neg else 1)
                baux = k + 1
                pat = " + ".join(pre + (["WORD(\"non\")"] if neg else []) + [f"KWRD(\"{pron}\")", "WORD(\"essere\")", PIACIUTO] + advitem)
                advref = f" ${baux + 2}" if adv else ""
                tr = f"{refs} ${baux} {dat}{nicht}{advref} gefallen"
                w(f"  MATCH({pat}) {{")
                w("    PHRASE {")
                w(f"      #0 {{ GRAMTYPE = DD CASE = 1 TRANSLATION = \"{tr}\" }}")
                w(f"      #{baux} {{ TRANSLATION = \"haben\" PERSON = THIRD NUMBER = {noun} }}")
                for d in decl + ([f"#{baux + 2} {{ TRANSLATION = \"sehr\" }}"] if adv == "molto" else []):
                    w("      " + d)
                w("    }")
                w("  }")
        for adv in ("molto", "DD", None):
            advitem = {"molto": ["WORD(\"molto\",\"tanto\")"], "DD": ["TYPE(DD)"], None: []}[adv]
            a = len(items) + len(advitem) + 1
            advref = f" ${len(items) + 1}" if adv else ""
            advset = [f"#{len(items) + 1} {{ TRANSLATION = \"sehr\" }}"] if adv == "molto" else []
            shapes = [
                (["TYPE(RD)", "TYPE(AP)", "TYPE(SS)"], f"${a+1} ${a+2}", a + 2,
                 [f"#{a+1} {{ GENDER = {a+2} NUMBER = {a+2} GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }}"]),
                (["TYPE(AP)", "TYPE(SS)"], f"${a} ${a+1}", a + 1,
                 [f"#{a} {{ GENDER = {a+1} NUMBER = {a+1} GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }}"]),
                (["TYPE(RD)", "TYPE(SS)"], f"${a} ${a+1}", a + 1,
                 [f"#{a} {{ GENDER = {a+1} NUMBER = {a+1} DECLINATION = NOMINATIVE ATYPE = ADEFINITE }}"]),
                (["WORD(\".\",\"?\",\"!\")"], "es", None, []),
            ]
            for objitems, objref, noun, decl in shapes:
                pat = " + ".join(items + advitem + objitems)
                end = f"${a}" if noun is None else ""
                tr = f"{objref} ${aux} {dat}{nicht}{advref} gefallen{end}"
                w(f"  MATCH({pat}) {{")
                w("    PHRASE {")
                w(f"      #0 {{ GRAMTYPE = DD CASE = 1 TRANSLATION = \"{tr}\" }}")
                w(f"      #{aux} {{ TRANSLATION = \"haben\" PERSON = THIRD NUMBER = {noun or 'SINGULAR'} }}")
                for d in decl + advset:
                    w("      " + d)
                w("    }")
                w("  }")
    w("}")
# "a" and a noun before "piacere": the noun is the subject ("a mio padre
# piace cucinare" is "mein Vater kocht gern", "a Maria piace il vino" "Maria
# mag den Wein").
w("// \"a\" and a noun before \"piacere\": the noun is the subject (\"a mio padre")
w("// piace cucinare\" is \"mein Vater kocht gern\").")
w("KEYWORD(\"a\") {")
for pre, subj, decl in (
        (["TYPE(AP)", "TYPE(SS)"], "$2 $3", "#2 { GENDER = 3 NUMBER = 3 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }\n      #3 { DECLINATION = NOMINATIVE }"),
        (["TYPE(RD)", "TYPE(SS)"], "$2 $3", "#2 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }\n      #3 { DECLINATION = NOMINATIVE }"),
        (["TYPE(NP)"], "$2", None)):
    v = len(pre) + 2
    head = "KWRD(\"a\") + " + " + ".join(pre) + " + WORD(\"piacere\")"
    for adv in (True, False):
        w(f"  MATCH({head} + TYPE(VT,VI,VR,AA) | SUFFIX(\"are\",\"ere\",\"ire\",\"rre\"){' + TYPE(DD)' if adv else ''}) {{")
        w("    PHRASE {")
        w(f"      #0 {{ GRAMTYPE = DD CASE = 1 TRANSLATION = \"{subj} ${v+1}{f' ${v+2}' if adv else ''} gern\" }}")
        if decl:
            w("      " + decl)
        w(f"      #{v+1} {{ MODE = {v} TIME = {v} PERSON = THIRD NUMBER = {len(pre)+1} }}")
        w("    }")
        w("  }")
    for opre, orefs, odecl in (
            (["TYPE(RD)", "TYPE(SS)"], "{a} {b}", "#{a} {{ GENDER = {b} NUMBER = {b} DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }}"),):
        a, b = v + 1, v + 2
        w(f"  MATCH({head} + {' + '.join(opre)}) {{")
        w("    PHRASE {")
        w(f"      #0 {{ GRAMTYPE = DD CASE = 1 TRANSLATION = \"{subj} ${v} ${a} ${b}\" }}")
        if decl:
            w("      " + decl)
        w(f"      #{v} {{ TRANSLATION = \"mögen\" PERSON = THIRD NUMBER = {len(pre)+1} }}")
        w("      " + odecl.format(a=a, b=b))
        w("    }")
        w("  }")
w("}")
# The greeting on meeting someone is a phrase of its own.
w("// The greeting on meeting someone: \"piacere di conoscerti\" is \"freut mich,")
w("// dich kennenzulernen\".")
w("KEYWORD(\"piacere\") {")
for pron, de in (("ti", "dich"), ("vi", "euch"), ("la", "Sie"), ("lo", "Sie")):
    w(f"  MATCH(KWRD(\"piacere\") + WORD(\"di\") + WORD(\"conoscere\") + WORD(\"{pron}\")) {{")
    w(f"    PHRASE {{ #0 {{ GRAMTYPE = DD CASE = 1 TRANSLATION = \"freut mich, {de} kennenzulernen\" }} }}")
    w("  }")
w("}")
# An opening form in -ati, -iti or -uti is the tu imperative with its
# reflexive pronoun, not a participle: "dir" before an object ("lavati le
# mani" is "wasch dir die Hände"), "dich" without one ("calmati" is
# "beruhige dich").
w("// An opening form in -ati, -iti or -uti is the tu imperative with its")
w("// reflexive pronoun: \"dir\" before an object (\"lavati le mani\" is \"wasch dir")
w("// die Hände\"), \"dich\" without one (\"calmati\" is \"beruhige dich\").")
w("KEYWORD(\"$PT$\",\"$PI$\") {")
imp = "GRAMTYPE = VT MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR"
w("  MATCH(KWRD(\"IMPERATIVE\") | FUPR(X) | SUFFIX(\"ati\",\"iti\",\"uti\") + TYPE(RD) + TYPE(SS)) {")
w("    PHRASE {")
w("      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = \"$1 dir $2 $3\" }")
w(f"      #1 {{ {imp} }}")
w("      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }")
w("    }")
w("  }")
w("  MATCH(KWRD(\"IMPERATIVE\") | FUPR(X) | SUFFIX(\"ati\",\"iti\",\"uti\") + WORD(\"e\")) {")
w("    PHRASE {")
w("      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = \"$1 dich $2\" }")
w(f"      #1 {{ {imp} }}")
w("    }")
w("  }")
w("}")
# A verb of the pair dictionary that has a reflexive key of its own
# ("alzare" "heben", "alzarsi" "aufstehen") takes the reflexive meaning
# after the clitic of its own person ("mi alzo" is "ich stehe auf", "si
# siede" "er setzt sich"): the clitic goes, or becomes the German reflexive
# pronoun after the verb where the German verb is reflexive. The ending
# tells the person of the simple tenses ("mi alzo", "ti alzi", "ci alziamo").
REFLEXIVE_PERSON = (("mi", "mich", ("o", "ai", "ei", "ii")), ("ti", "dich", ("i",)),
                    ("si", "sich", ()), ("ci", "uns", ("mo",)), ("vi", "euch", ("te",)))


def read_pair_verbs():
    """The verb keys of the pair dictionary with one plain German word."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "dictionary.txt")
    with open(path, encoding="cp1252") as f:
        lines = f.read().split("\n")
    verbs = {}
    for key, entry in zip(lines, lines[1:]):
        m = re.fullmatch(r'#TV[TI]#E"([a-zäöüß]+)"(!?)', entry)
        if m and not key.startswith("#") and key not in verbs:
            verbs[key] = (m.group(1), m.group(2) == "!")
    return verbs


def reflexive_pairs(verbs):
    pairs = []
    for key, (german, reflexive) in verbs.items():
        m = re.fullmatch(r"([a-z]+)(ar|er|ir)si", key)
        if not m:
            continue
        base = m.group(1) + m.group(2) + "e"
        # "sein" ("trovarsi") conjugates only as the auxiliary it is
        # where both keys mean the same, the reflexive mark still tells
        # whether the clitic goes ("ci sposiamo" is "wir heiraten") or is
        # the German one ("mi lavo" is "ich wasche mich")
        differs = base in verbs and (verbs[base][0] != german or not (reflexive and verbs[base][1]))
        if differs and german not in ("sein", "haben", "werden"):
            pairs.append((base, german, reflexive, verbs[base][0] == german))
    return sorted(pairs)


PAIRS = reflexive_pairs(read_pair_verbs())
for pron, acc, endings in REFLEXIVE_PERSON:
    w(f"KEYWORD(\"{pron}\") {{")
    suffix = (" | SUFFIX(" + ",".join(f"\"{e}\"" for e in endings) + ")") if endings else ""
    dat = {"mi": "mir", "ti": "dir"}.get(pron, acc)
    for base, german, reflexive, _ in PAIRS:
        if reflexive:
            # with an object the pronoun is the dative ("mi lavo le mani"
            # is "ich wasche mir die Hände")
            w(f"  MATCH(KWRD(\"{pron}\") + WORD(\"{base}\"){suffix} + TYPE(RD) + TYPE(SS)) {{")
            w("    PHRASE {")
            w(f"      #0 {{ GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = \"$2 {dat} $3 $4\" }}")
            w(f"      #2 {{ TRANSLATION = \"{german}\" }}")
            w("      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }")
            w("    }")
            w("  }")
        w(f"  MATCH(KWRD(\"{pron}\") + WORD(\"{base}\"){suffix}) {{")
        w("    PHRASE {")
        w(f"      #0 {{ GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = \"$2{' ' + acc if reflexive else ''}\" }}")
        w(f"      #2 {{ TRANSLATION = \"{german}\" }}")
        w("    }")
        w("  }")
    w("}")


# The same verbs in an opening tu imperative with its pronoun after it
# ("alzati!", which the Italian contractions split into "alza ti", is
# "steh auf!", "siediti" "setz dich"): the reflexive meaning, its pronoun
# after the verb where the German verb is reflexive, the particle last.
w("KEYWORD(\"ti\") {")
for base, german, reflexive, _ in PAIRS:
    w(f"  MATCH(WORD(\"{base}\") | FUPR(X) + KWRD(\"ti\")) {{")
    w("    PHRASE {")
    w(f"      #1 {{ TRANSLATION = \"{german}\" MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }}")
    w(f"      #0 {{ GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = \"$1{' dich' if reflexive else ''}!1\" }}")
    w("    }")
    w("  }")
w("}")


# The same verbs as the infinitive of a modal with their clitic joined to it
# ("posso sedermi?" is "kann ich mich setzen?", "devo alzarmi" "ich muss
# aufstehen"): the reflexive meaning, the clitic the German reflexive
# pronoun in the accusative, or gone where the German verb is not
# reflexive; the modal's own rules then order the clause. A verb whose
# reflexive key means the same keeps its clitic as the object where the
# German verb is not reflexive ("voglio sposarti" is "ich will dich
# heiraten"), or where the object would take the dative ("offrirti").
END = "TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)"
# Of the verbs whose reflexive key means another thing, those whose clitic
# after a modal is mostly the reflexive one: after "chiamare", "aspettare",
# "sentire" ... it is mostly the object ("potresti chiamarmi?").
MODAL_REFLEXIVE = {"alzare", "sedere", "svegliare", "sbrigare", "riposare", "asciugare", "raffreddare",
                   "perdere", "smarrire", "rifiutare", "affrettare", "scaldare", "sforzare", "candidare",
                   "immatricolare"}
w("KEYWORD(\"potere\",\"volere\",\"dovere\",\"sapere\") {")
# the conditional of "dovere" advises, "sollen", as its own rule would say
MODALS = (("WORD(\"dovere\") | SUFFIX(\"rei\",\"resti\",\"rebbe\",\"remmo\",\"reste\",\"rebbero\")", "TRANSLATION = \"sollen\" "),
          ("WORD(\"potere\",\"volere\",\"dovere\")", ""))
for base, german, reflexive, same in PAIRS:
    if same and (not reflexive or base in ("offrire", "immaginare")):
        continue
    if not same and base not in MODAL_REFLEXIVE:
        continue
    for modal, soll in MODALS:
        m1 = f"#1 {{ {soll}}} " if soll else ""
        m2 = f"#2 {{ {soll}}} " if soll else ""
        # an adverb closing the clause goes before the infinitive ("devo
        # alzarmi domani" is "ich muss morgen aufstehen")
        for pron, acc, _endings in REFLEXIVE_PERSON:
            tr = f"$2 {acc} $5 nicht $3$6" if reflexive else "$2 $5 nicht $3$6"
            w(f"  MATCH(WORD(\"non\") + KWRD(\"MODAL\") | {modal} + WORD(\"{base}\") | SUFFIX(\"r{pron}\") + WORD(\"{pron}\") + TYPE(DD) + {END}) {{")
            w(f"    PHRASE {{ #0 {{ GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = \"{tr}\" }} {m2}#3 {{ MODE = INFINITIVE TRANSLATION = \"{german}\" }} }}")
            w("  }")
            tr = f"$1 {acc} $4 $2$5" if reflexive else "$1 $4 $2$5"
            w(f"  MATCH(KWRD(\"MODAL\") | {modal} + WORD(\"{base}\") | SUFFIX(\"r{pron}\") + WORD(\"{pron}\") + TYPE(DD) + {END}) {{")
            w(f"    PHRASE {{ #0 {{ GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = \"{tr}\" }} {m1}#2 {{ MODE = INFINITIVE TRANSLATION = \"{german}\" }} }}")
            w("  }")
        if reflexive:
            # before an object the pronoun is the dative ("devo lavarmi le
            # mani" is "ich muss mir die H\u00e4nde waschen")
            for pron, acc, _endings in REFLEXIVE_PERSON:
                dat = {"mi": "mir", "ti": "dir"}.get(pron, acc)
                w(f"  MATCH(KWRD(\"MODAL\") | {modal} + WORD(\"{base}\") | SUFFIX(\"r{pron}\") + WORD(\"{pron}\") + TYPE(RD,RI,AP)) {{")
                w(f"    ACTION {{ {m1}#2 {{ TRANSLATION = \"{german}\" }} #3 {{ GRAMTYPE = OD TRANSLATION = \"{dat}\" }} }}")
                w("  }")
            for pron, acc, _endings in REFLEXIVE_PERSON:
                w(f"  MATCH(KWRD(\"MODAL\") | {modal} + WORD(\"{base}\") | SUFFIX(\"r{pron}\") + WORD(\"{pron}\")) {{")
                w(f"    ACTION {{ {m1}#2 {{ TRANSLATION = \"{german}\" }} #3 {{ GRAMTYPE = OD TRANSLATION = \"{acc}\" }} }}")
                w("  }")
        else:
            prons = ",".join(f"\"{p}\"" for p, _a, _e in REFLEXIVE_PERSON)
            ends = ",".join(f"\"r{p}\"" for p, _a, _e in REFLEXIVE_PERSON)
            w(f"  MATCH(KWRD(\"MODAL\") | {modal} + WORD(\"{base}\") | SUFFIX({ends}) + WORD({prons})) {{")
            w(f"    ACTION {{ {m1}#2 {{ TRANSLATION = \"{german}\" }} #3 {{ DELETE = TRUE }} }}")
            w("  }")
w("}")


def sein_verbs():
    """The German verbs whose compound tenses take "sein" (verbforge)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "verbforge", "de", "verbs.txt")
    with open(path, encoding="cp1252") as f:
        return {line.split()[1] for line in f
                if line.startswith(("verb ", "like ")) and "aux=sein" in line.split()}


# The compound tenses of those verbs: the German verb's own auxiliary
# ("mi sono alzato" is "ich bin aufgestanden"), "haben" and the reflexive
# pronoun where the German verb is reflexive ("si \u00e8 seduto" is "er hat
# sich gesetzt"). The form of "essere" tells the person.
SEIN = sein_verbs()
AUX_FORMS = (("mi", "mich", (("sono", "ero", "sar\u00f2"), "FIRST", "SINGULAR")),
             ("ti", "dich", (("sei", "eri", "sarai"), "SECOND", "SINGULAR")),
             ("si", "sich", (("\u00e8", "era", "sar\u00e0"), "THIRD", "SINGULAR")),
             ("si", "sich", (("sono", "erano", "saranno"), "THIRD", "PLURAL")),
             ("ci", "uns", (("siamo", "eravamo", "saremo"), "FIRST", "PLURAL")),
             ("vi", "euch", (("siete", "eravate", "sarete"), "SECOND", "PLURAL")))
for pron, acc, (forms, person, number) in AUX_FORMS:
    w(f"KEYWORD(\"{pron}\") {{")
    for base, german, reflexive, same in PAIRS:
        if reflexive and same:
            continue    # the general rules below give "haben" and the pronoun
        aux = "sein" if german in SEIN and not reflexive else "haben"
        words = ",".join(f"\"{f}\"" for f in forms)
        dat = {"mi": "mir", "ti": "dir"}.get(pron, acc)
        for neg in (True, False):
            n = 1 if neg else 0
            head = ("WORD(\"non\") + " if neg else "") + f"KWRD(\"{pron}\") + WORD({words}) + WORD(\"{base}\")"
            if reflexive:
                w(f"  MATCH({head} + TYPE(RD) + TYPE(SS)) {{")
                w("    PHRASE {")
                w(f"      #0 {{ GRAMTYPE = VT MODE = {2 + n} TIME = {2 + n} PERSON = {person} NUMBER = {number} CASE = 1 TRANSLATION = \"${2 + n} {dat} ${4 + n} ${5 + n}{' nicht' if neg else ''} ${3 + n}\" }}")
                w(f"      #{2 + n} {{ TRANSLATION = \"haben\" PERSON = {person} NUMBER = {number} }}")
                w(f"      #{3 + n} {{ GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = \"{german}\" }}")
                w(f"      #{4 + n} {{ GENDER = {5 + n} NUMBER = {5 + n} DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }}")
                w("    }")
                w("  }")
            tr = f"${2 + n}{' ' + acc if reflexive else ''}{' nicht' if neg else ''} ${3 + n}"
            w(f"  MATCH({head}) {{")
            w("    PHRASE {")
            w(f"      #0 {{ GRAMTYPE = VT MODE = {2 + n} TIME = {2 + n} PERSON = {person} NUMBER = {number} CASE = 1 TRANSLATION = \"{tr}\" }}")
            w(f"      #{2 + n} {{ TRANSLATION = \"{aux}\" PERSON = {person} NUMBER = {number} }}")
            w(f"      #{3 + n} {{ GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = \"{german}\" }}")
            w("    }")
            w("  }")
    w("}")

# A reflexive verb in a compound tense takes "haben" in German, with the
# reflexive pronoun in the accusative, in the dative before an object
# ("ci siamo divertiti" is "wir haben uns amüsiert", "mi sono lavato le
# mani" "ich habe mir die Hände gewaschen").
w("// A reflexive verb in a compound tense takes \"haben\", the pronoun in the")
w("// accusative, in the dative before an object (\"ci siamo divertiti\" is \"wir")
w("// haben uns amüsiert\", \"mi sono lavato le mani\" \"ich habe mir die Hände")
w("// gewaschen\").")
for pron, subj, acc, dat, person, number, own in (
        ("mi", "ich", "mich", "mir", "FIRST", "SINGULAR", "io"),
        ("ti", "du", "dich", "dir", "SECOND", "SINGULAR", "tu"),
        ("ci", "wir", "uns", "uns", "FIRST", "PLURAL", "noi"),
        ("vi", "ihr", "euch", "euch", "SECOND", "PLURAL", "voi")):
    w(f"KEYWORD(\"{pron}\") {{")
    for lead in (True, False):
        for neg in (True, False):
            # the object, an adverb after the participle ("ci siamo
            # divertiti molto" is "wir haben uns sehr amüsiert"), or neither
            for obj, adv in ((True, False), (False, "molto"), (False, True), (False, False)):
                items = ([f"WORD(\"{own}\")"] if lead else []) + (["WORD(\"non\")"] if neg else []) + \
                        [f"KWRD(\"{pron}\")", "WORD(\"essere\")", "TYPE(PT,PI,AA)"] + (["TYPE(RD)", "TYPE(SS)"] if obj else []) + \
                        (["WORD(\"molto\")"] if adv == "molto" else ["TYPE(DD)"] if adv else [])
                a = items.index("WORD(\"essere\")") + 1   # the auxiliary
                # the subject is the pronoun the verb's person inserts (an
                # Italian "io" says no more)
                who = ""
                pt = a + 1
                if obj:
                    tr = f"{who}${a} {dat} ${pt+1} ${pt+2}{' nicht' if neg else ''} ${pt}"
                elif adv:
                    tr = f"{who}${a} {acc}{' nicht' if neg else ''} ${pt+1} ${pt}"
                else:
                    tr = f"{who}${a} {acc}{' nicht' if neg else ''} ${pt}"
                w(f"  MATCH({' + '.join(items)}) {{")
                w("    PHRASE {")
                w(f"      #0 {{ GRAMTYPE = VT MODE = {a} TIME = {a} PERSON = {person} NUMBER = {number} CASE = 1 TRANSLATION = \"{tr}\" }}")
                w(f"      #{a} {{ TRANSLATION = \"haben\" PERSON = {person} NUMBER = {number} }}")
                w(f"      #{pt} {{ GRAMTYPE = VT MODE = PARTICIPLE }}")
                if obj:
                    w(f"      #{pt+1} {{ GENDER = {pt+2} NUMBER = {pt+2} DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }}")
                if adv == "molto":
                    w(f"      #{pt+1} {{ TRANSLATION = \"sehr\" }}")
                w("    }")
                w("  }")
    w("}")
# With --check it writes nothing and exits with 1 when the file is not what
# the script would write.
path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "verb_shapes.cmd")
data = ("\n".join(out) + "\n").encode("cp1252")
if sys.argv[1:] == ["--check"]:
    with open(path, "rb") as f:
        current = f.read()
    if current != data:
        sys.stderr.write("%s is out of date: run %s\n" % (path, sys.argv[0]))
        sys.exit(1)
    sys.exit(0)
with open(path, "wb") as f:
    f.write(data)
