// The fixed forms: rules run before the phrases of translation.cmd, in a
// pass of their own, so that what they match stays free for the clause
// rules (a rule there takes the words it matched past every later rule of
// its pass).
// A noun without a determiner that opens a statement before its verb is a
// generic subject, which Italian gives with the definite article
// ("Katzen sind schlau" is "I gatti sono furbi", "Wasser ist schwer"
// "L'acqua è pesante").
// The noun is one word: the ending test holds for a word and not for the
// phrase of a determiner and its noun, which has its article or none ("Mein
// Vater ist hier" is "Mio padre è qui", "Die ganze Familie" "Tutta la
// famiglia"). A verb form that is also the infinitive is the third person
// of the noun's number there ("Katzen haben Fisch gegessen" is "I gatti
// hanno mangiato pesce").
KEYWORD("$XX$") {
  MATCH(KWRD("$XX$") + TYPE(SS) | FUPR(S) | SUFFIX("a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q","r","s","t","u","v","w","x","y","z","ä","ö","ü","ß") + TYPE(VT,VI,VR,VA,BE,HA,HT,HI)) {
    ACTION { #2 { INSERT = "der" } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 2 } }
  }
}
