// Whole translations through the engine's exported functions, the engine
// loaded by name, with the bundled data the build makes: translations in
// both directions with agreement and conjugation, reading choices, words no
// dictionary holds, empty and very long sentences.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "data_root.h"
#include "qob_test/case_name.h"
#include "qob_translate/session.h"

namespace qob::tools {
namespace {

std::unique_ptr<TranslationSession> Open(const char* source, const char* target) {
  std::string error;
  auto session = TranslationSession::Open(DataRoot(), source, target, &error);
  EXPECT_NE(session, nullptr) << error;
  return session;
}

struct Case {
  const char* pair;          // "En2Es", "It2De" ...
  const char* sentence;      // Windows-1252
  const char* translation;   // Windows-1252
  const char* specialities;  // "" none
  const char* meanings;      // "" none
};

const Case kCases[] = {
    // Agreement and conjugation: articles, nouns and adjectives agree, and a
    // verb takes the person and number of its subject, an English base form
    // too (the "M" type change of the English data sets them).
    {"En2Es", "The house is big.", "La casa es grande.", "", ""},
    {"En2Es", "The house was big.", "La casa era grande.", "", ""},
    {"En2Es", "the houses", "las casas", "", ""},
    {"En2Es", "The children play in the garden.", "Los ni\xF1os juegan en el jard\xEDn.", "", ""},
    {"En2Es", "She reads a book.", "Ella lee un libro.", "", ""},
    {"En2Es", "We eat fish.", "Comemos pescado.", "", ""},
    // A subject of two or more nouns or pronouns joined by "and" is plural:
    // first person with "I" or "we" among them, third person otherwise. A
    // verb already in the third person singular keeps it.
    {"En2Es", "The dog and the cat sleep in the kitchen.",
     "El perro y el gato duermen en la cocina.", "", ""},
    {"En2Es", "the man and the woman eat the bread", "el hombre y la mujer comen el pan", "", ""},
    {"En2Es", "my dog and my cat eat", "mi perro y mi gato comen", "", ""},
    {"En2Es", "the big dog and the small cat sleep", "el perro grande y el gato peque\xF1o duermen",
     "", ""},
    {"En2Es", "dogs and cats sleep", "perros y gatos duermen", "", ""},
    {"En2Es", "the dog, the cat and the bird eat", "el perro, el gato y el p\xE1jaro comen", "",
     ""},
    {"En2Es", "she and he eat", "ella y \xE9l comen", "", ""},
    {"En2Es", "the dog and I sleep", "el perro y yo dormimos", "", ""},
    {"En2Es", "you and I eat", "t\xFA y yo comemos", "", ""},
    {"En2Es", "we and the dog eat", "nosotros y el perro comemos", "", ""},
    {"En2Es", "the dog or the cat sleeps", "el perro o el gato duerme", "", ""},
    {"En2Es", "the dog eats and the cats sleep", "el perro come y los gatos duermen", "", ""},
    // The English simple past becomes the Spanish preterite in the person and
    // number of its subject: regular forms (typed as past or participle),
    // irregular ones and forms that are only past. After a form of "be" or
    // "have" the same word is a participle.
    {"En2Es", "The dogs slept in the garden.", "Los perros durmieron en el jard\xEDn.", "", ""},
    {"En2Es", "She opened the door.", "Ella abri\xF3 la puerta.", "", ""},
    {"En2Es", "I walked to the station.", "Camin\xE9 a la estaci\xF3n.", "", ""},
    {"En2Es", "They bought a new car.", "Ellos compraron un coche nuevo.", "", ""},
    {"En2Es", "you opened the door", "abriste la puerta", "", ""},
    {"En2Es", "we slept", "dormimos", "", ""},
    {"En2Es", "I ate the bread", "Com\xED el pan", "", ""},
    {"En2Es", "we went to the park", "fuimos al parque", "", ""},
    {"En2Es", "the dog and the cat slept", "el perro y el gato durmieron", "", ""},
    {"En2Es", "the dog ate the bread", "el perro comi\xF3 el pan", "", ""},
    {"Es2En", "Los perros durmieron en el jard\xEDn.", "The dogs slept in the garden.", "", ""},
    // "will" before a verb makes it future and is not translated; "have"
    // before a participle is "haber", the participle masculine singular.
    {"En2Es", "We will eat fish tomorrow.",
     "Comeremos pescado ma\xF1"
     "ana.",
     "", ""},
    {"En2Es", "He will eat.", "\xC9l comer\xE1.", "", ""},
    {"En2Es", "the dogs will sleep in the garden", "los perros dormir\xE1n en el jard\xEDn", "",
     ""},
    {"En2Es", "she will not eat the bread", "ella no comer\xE1 el pan", "", ""},
    {"En2Es", "the will of the people", "la voluntad de la gente", "", ""},
    {"En2Es", "He has eaten the bread.", "\xC9l ha comido el pan.", "", ""},
    {"En2Es", "I have eaten the bread", "He comido el pan", "", ""},
    {"En2Es", "she has opened the door", "ella ha abierto la puerta", "", ""},
    {"En2Es", "we have slept", "hemos dormido", "", ""},
    {"En2Es", "I have a dog", "Tengo un perro", "", ""},
    // Everyday words: a reflexive phrase verb, adverbs, nouns and adjectives.
    {"En2Es", "I usually wake up early.", "Normalmente me despierto temprano.", "", ""},
    {"En2Es", "The weather is sunny.", "El tiempo es soleado.", "", ""},
    {"En2Es", "they returned to the airport", "ellos volvieron al aeropuerto", "", ""},
    {"En2Es", "I eat potatoes and tomatoes", "Como patatas y tomates", "", ""},
    {"En2Es", "we played football in the afternoon", "jugamos f\xFAtbol por la tarde", "", ""},
    {"Es2En", "Ellos volvieron al aeropuerto.", "They returned to the airport.", "", ""},
    {"Es2En", "Mi dormitorio es peque\xF1o.", "My bedroom is small.", "", ""},
    // "be" takes its subject's person and number; a participle after it is
    // passive, in the preterite when it names an event, and like a predicate
    // adjective agrees with the subject.
    {"En2Es", "The houses were big.", "Las casas eran grandes.", "", ""},
    {"En2Es", "We were happy.",
     "Nosotros est\xE1"
     "bamos felices.",
     "", ""},
    {"En2Es", "they are tall", "ellos son altos", "", ""},
    {"En2Es", "I was tired", "Estaba cansado", "", ""},
    {"En2Es", "we will be happy", "nosotros estaremos felices", "", ""},
    {"En2Es", "the houses will be big", "las casas ser\xE1n grandes", "", ""},
    {"En2Es", "You are my friend.", "Eres mi amigo.", "", ""},
    {"En2Es", "the color of the houses is", "el color de las casas es", "", ""},
    {"En2Es", "The door was opened.", "La puerta fue abierta.", "", ""},
    {"En2Es", "the doors were opened", "las puertas fueron abiertas", "", ""},
    {"En2Es", "the letter was written", "la carta fue escrita", "", ""},
    // "be" before a gerund is "estar" with the gerund; a gerund elsewhere
    // (a subject, after a preposition) stays an infinitive.
    {"En2Es", "The cat is sleeping on the bed.", "El gato est\xE1 durmiendo sobre la cama.", "",
     ""},
    {"En2Es", "I am reading a book", "Estoy leyendo un libro", "", ""},
    {"En2Es", "they were eating fish", "ellos estaban comiendo pescado", "", ""},
    {"En2Es", "she will be sleeping", "ella estar\xE1 durmiendo", "", ""},
    {"En2Es", "Swimming is good.", "Nadar es bueno.", "", ""},
    {"En2Es", "he left before eating", "\xE9l sali\xF3 antes de comer", "", ""},
    {"Es2En", "Ellos estaban comiendo pescado.", "They were eating fish.", "", ""},
    {"Es2It", "El gato est\xE1 durmiendo.", "Il gatto sta dormendo.", "", ""},
    // A possessive agrees with its noun; the two are one subject.
    {"En2Es", "She found her keys under the table.", "Ella encontr\xF3 sus llaves bajo la mesa.",
     "", ""},
    {"En2Es", "Our house has three bedrooms.", "Nuestra casa tiene tres dormitorios.", "", ""},
    {"En2Es", "My white houses are big.", "Mis casas blancas son grandes.", "", ""},
    {"En2Es", "our dogs sleep", "nuestros perros duermen", "", ""},
    // "had" before a participle is the imperfect of "haber"; "been" is a
    // participle too; "will" before its subject in a question.
    {"En2Es", "She had eaten the bread.",
     "Ella hab\xED"
     "a comido el pan.",
     "", ""},
    {"En2Es", "they had slept",
     "ellos hab\xED"
     "an dormido",
     "", ""},
    {"En2Es", "She has been happy.", "Ella ha estado feliz.", "", ""},
    {"En2Es", "I have been there", "He estado all\xED", "", ""},
    {"En2Es", "Will you eat fish?",
     "\xBF"
     "Comer\xE1s pescado?",
     "", ""},
    {"En2Es", "The shops were closed.", "Las tiendas estaban cerradas.", "", ""},
    {"En2Es", "The shop closed early.", "La tienda cerr\xF3 temprano.", "", ""},
    {"En2Es", "I closed the window", "Cerr\xE9 la ventana", "", ""},
    // "do" before a verb (past for "did") is dropped; the verb takes the
    // person of the subject before "do not" and of the subject of a question.
    {"En2Es", "I don't eat fish.", "No como pescado.", "", ""},
    {"En2Es", "she does not sleep", "ella no duerme", "", ""},
    {"En2Es", "He didn't eat the bread.", "\xC9l no comi\xF3 el pan.", "", ""},
    {"En2Es", "the dogs do not sleep", "los perros no duermen", "", ""},
    {"En2Es", "Do you eat fish?",
     "\xBF"
     "Comes pescado?",
     "", ""},
    {"En2Es", "Did you eat the bread?",
     "\xBF"
     "Comiste el pan?",
     "", ""},
    {"En2Es", "I do my work", "Hago mi trabajo", "", ""},
    // "not" after a verb goes before it; an adjective after "not" agrees.
    {"En2Es", "They are not tall.", "Ellos no son altos.", "", ""},
    {"En2Es", "the house is not big", "la casa no es grande", "", ""},
    {"En2Es", "He has not eaten the bread.", "\xC9l no ha comido el pan.", "", ""},
    {"En2Es", "I can not sleep", "No puedo dormir", "", ""},
    {"En2Es", "the houses are very big", "las casas son muy grandes", "", ""},
    // A modal takes the person of a singular subject.
    {"En2Es", "He can eat.", "\xC9l puede comer.", "", ""},
    {"En2Es", "the dogs can sleep", "los perros pueden dormir", "", ""},
    {"Es2En", "El perro y el gato duermen.", "The dog and the cat sleep.", "", ""},
    {"It2Es", "il cane e il gatto dormono", "el perro y el gato duermen", "", ""},
    {"Fr2Es", "le chien et le chat dorment", "el perro y el gato duermen", "", ""},
    {"Es2En", "La casa es grande.", "The house is big.", "", ""},
    {"Es2En", "Los ni\xF1os juegan en el jard\xEDn.", "The children play in the garden.", "", ""},
    {"Es2En", "El perro come pescado.", "The dog eats fish.", "", ""},
    {"Es2En", "Las casas eran grandes.", "The houses were big.", "", ""},
    // Spellings read as the dictionaries' own: the River Plate's "vos" and
    // its verb forms, French without the circumflex on i and u.
    {"Es2En", "\xBFQuer\xE9s venir conmigo?", "Do you want to come with me?", "", ""},
    {"Es2En", "Decime la verdad.", "Tell me the truth.", "", ""},
    {"Fr2Es", "Il connait bien la boite.", "\xC9l conoce bien la caja.", "", ""},
    // A negated verb: the subject pronoun before "no", English do-support,
    // French "ne" before the verb and "pas" after it or its auxiliary.
    {"Es2En", "No compr\xE9 pan.", "I did not buy bread.", "", ""},
    {"Es2En", "Mi hermano no vive aqu\xED.", "My brother does not live here.", "", ""},
    {"Es2Fr", "Nosotros no vivimos aqu\xED.", "Nous ne vivons pas ici.", "", ""},
    {"It2Fr", "Non ho mangiato.", "Je n'ai pas mang\xE9.", "", ""},
    {"En2Fr", "John does not eat.", "John ne mange pas.", "", ""},
    {"It2Es", "i cani dormono", "los perros duermen", "", ""},
    {"Fr2Es", "les chiens dorment", "los perros duermen", "", ""},
    {"De2It",
     "der Hund schl\xE4"
     "ft",
     "il cane dorme", "", ""},
    // An adjective reduced to its root keeps its feminine.
    {"Es2It", "las casas blancas", "le case bianche", "", ""},
    {"Es2Fr", "las casas blancas", "les maisons blanches", "", ""},
    {"En2Es", "the stations", "las estaciones", "", ""},
    {"En2Es", "the house", "la casa", "", ""},
    // A word typed "SS,AA" reaches its entry's choice with one type.
    {"En2Es", "the light", "la luz", "", ""},
    {"En2Es", "the big dog and the small cat", "el perro grande y el gato peque\xF1o", "", ""},
    {"En2Es", "my mother has a blue car", "mi madre tiene un coche azul", "", ""},
    // Inflected forms through their roots.
    {"En2Es", "the dogs eat the books", "los perros comen los libros", "", ""},
    // Stage 17: the verb before a word of the two-verb list is "estar".
    {"En2Es", "the man is tired", "el hombre est\xE1 cansado", "", ""},
    // ... its first part before a blank counts, and adverbs are walked over.
    {"En2Es", "the books are very near", "los libros est\xE1n muy cerca de", "", ""},
    {"En2Es", "the books are here", "los libros est\xE1n aqu\xED", "", ""},
    {"En2Es", "the man is tall", "el hombre es alto", "", ""},
    {"En2Es", "", "", "", ""},
    // The readings: by the words around, by speciality, by meaning.
    {"En2Es", "we eat fish for dinner", "comemos pescado para cena", "", ""},
    {"En2Es", "the fish and the bird", "el pez y el p\xE1jaro", "", ""},
    {"En2Es", "the bank of the river", "la orilla del r\xEDo", "", ""},
    // "de el" and "a el" contract in the Spanish output.
    {"En2Es", "He goes to the park.", "\xC9l va al parque.", "", ""},
    {"En2Es", "the bank and the money", "el banco y el dinero", "", ""},
    {"En2Es", "the key", "la clave", "MU", ""},
    {"En2Es", "the key", "la llave", "IN", ""},
    {"En2Es", "the plant",
     "la f\xE1"
     "brica",
     "",
     "f\xE1"
     "brica"},
    // Nothing known: the sentence comes back as it was.
    {"En2Es", "xyzzy plugh frobozz", "xyzzy plugh frobozz", "", ""},
    {"Es2En", "la casa", "the house", "", ""},
    {"Es2En", "el libro y la mesa", "the book and the table", "", ""},
    {"Es2En", "un coche rojo", "a red car", "", ""},
    {"Es2En", "los ni\xF1os juegan", "the children play", "", ""},
    {"Es2En", "ella est\xE1 cansada", "she is tired", "", ""},
    {"Es2En", "", "", "", ""},
    // Every word comes out: a reading whose entry tests a type name, a word
    // reduced to a root with two readings, single words.
    {"En2Es", "She lives here.", "Ella vive aqu\xED.", "", ""},
    {"En2Es", "The lives of the people.", "Las vidas de la gente.", "", ""},
    {"En2Es", "The door is closed.", "La puerta est\xE1 cerrada.", "", ""},
    {"En2Es", "lives", "vivir", "", ""},
    {"En2Es", "closed", "cerrar", "", ""},
    // The Spanish opening marks belong to the source sentence: an English
    // target has none, and the first word takes the capital.
    {"Es2En",
     "\xBF"
     "D\xF3nde est\xE1 la estaci\xF3n?",
     "Where is the station?", "", ""},
    {"Es2En",
     "\xA1"
     "Hola!",
     "Hello!", "", ""},
    {"Es2En", "Hola, \xBFqu\xE9?", "Hello, what?", "", ""},
    {"En2Es", "Where is the station?",
     "\xBF"
     "D\xF3nde est\xE1 la estaci\xF3n?",
     "", ""},
    {"En2Es", "Hello!", "\xA1Hola!", "", ""},
    // Enclosed groups: a sentence that is only a group, several groups in a
    // row, a group after a word that repeats the one before.
    {"En2Es", "(The house is big.)", "(La casa es grande.)", "", ""},
    {"En2Es", "(the house)", "(la casa)", "", ""},
    {"En2Es", "(house) (dog)", "(casa) (perro)", "", ""},
    {"En2Es", "the (house) (dog) is big", "el (casa) (perro) es grande", "", ""},
    {"En2Es", "the (house) the (house) is big", "el (casa) el (casa) es grande", "", ""},
    {"Es2En", "(la casa)", "(the house)", "", ""},
    {"Es2En", "el (perro) (gato)", "the (dog) (cat)", "", ""},
    // Capitals: a one-letter first word keeps its capital; a word typed in
    // capitals is looked up in small letters and printed in capitals; a
    // name keeps its case; words spelled with roman-numeral letters are
    // words.
    {"En2Es", "A house.", "Una casa.", "", ""},
    {"Es2En", "Al ni\xF1o.", "To the child.", "", ""},
    {"En2Es", "The DOG is big.", "El PERRO es grande.", "", ""},
    {"En2Es", "the NATO house", "el NATO casa", "", ""},
    {"En2Es", "the iPod", "el iPod", "", ""},
    {"En2Es", "the big mild dog", "el perro suave grande", "", ""},
    // A sentence the engine gives up on comes back exactly as given: not
    // rewritten by the contractions, with the caller's edge marks.
    {"En2Es", "xyzzy can't plugh frobozz.", "xyzzy can't plugh frobozz.", "", ""},
    {"En2Es", "\xD7xyzzy plugh frobozz\xD7", "\xD7xyzzy plugh frobozz\xD7", "", ""},
    // Brackets and signs are the reader's text: the driver sets no
    // not-translate marks. Addresses and paths stay byte for byte.
    {"En2Es", "[", "[", "", ""},
    {"En2Es", "[]", "[]", "", ""},
    {"En2Es", "~", "~", "", ""},
    {"En2Es", "^", "^", "", ""},
    {"En2Es", "***", "***", "", ""},
    {"En2Es", "The house [big] is red.", "La casa [grande] es rojo.", "", ""},
    {"En2Es", "Open C:\\Users\\dog\\a.txt or /usr/bin.", "Abre C:\\Users\\dog\\a.txt o /usr/bin.",
     "", ""},
    {"En2Es", "https://example.com/x?y=1", "https://example.com/x?y=1", "", ""},
    // ... in a sentence written in capitals too.
    {"En2Es", "VISIT https://example.org/Docs/Index.html TODAY.",
     "VISITA https://example.org/Docs/Index.html HOY.", "", ""},
    {"En2Es", "GO TO www.Example.org/Shop NOW.", "VE A www.Example.org/Shop AHORA.", "", ""},
    {"En2Es", "WRITE TO John.Smith@Example.com NOW.", "ESCRIBE A John.Smith@Example.com AHORA.", "",
     ""},
    {"En2Es", "OPEN /usr/Share/Docs/ReadMe.txt NOW.", "ABRE /usr/Share/Docs/ReadMe.txt AHORA.", "",
     ""},
    {"En2Es", "OPEN C:\\Users\\Dog\\A.txt NOW.", "ABRE C:\\Users\\Dog\\A.txt AHORA.", "", ""},
    {"En2Es", "OPEN docs/Index.html NOW.", "ABRE docs/Index.html AHORA.", "", ""},
    {"En2Es", "THE DOG AND THE CAT.", "EL PERRO Y EL GATO.", "", ""},
    // A tab stays in its place, as the source's other separators do.
    {"En2Es", "the dog\tthe cat", "el perro\tel gato", "", ""},
    {"En2Es", "the dog \t the cat", "el perro \t el gato", "", ""},
    {"En2Es", "THE DOG\tTHE CAT", "EL PERRO\tEL GATO", "", ""},
    {"En2Es", "Colour:\tred", "Color:\trojo", "", ""},
    {"En2Es", "Colour:\\tab red", "Color:\trojo", "", ""},
    {"En2Es", "The house is big.\tThe dog is small.", "La casa es grande.\tEl perro es peque\xF1o.",
     "", ""},
    // A repetition the translation made is printed once; one the source
    // made, numbers included, is kept.
    {"En2Es", "They will arrive tomorrow morning.",
     "Ellos llegar\xE1n ma\xF1"
     "ana.",
     "", ""},
    {"En2Es", "Call me at 555 555 1234.", "Ll\xE1mame en 555 555 1234.", "", ""},
    // A prefixed word is translated through the pair's prefix templates,
    // or left as written when the pair has none for its prefix.
    {"Es2En", "Ella deshace la cama.", "She unmakes the bed.", "", ""},
    {"Es2En", "Ella prepara la cena.", "She prepares the dinner.", "", ""},
    {"Es2En", "deshacer", "undo", "", ""},
    {"En2Es", "the unhappy dog", "el perro infeliz", "", ""},
    {"Fr2Es",
     "Elle d\xE9"
     "fait le lit.",
     "Ella deshace la cama.", "", ""},
    // Quotes, opening marks, capitals and ordinals as the source had them.
    {"En2Es", "\x93The house\x94 is big.", "\x93La casa\x94 es grande.", "", ""},
    {"En2Es", "He said: \"Where is the house?\"",
     "\xC9l dijo: \"\xBF"
     "D\xF3nde est\xE1 la casa?\"",
     "", ""},
    {"En2Es", "The dog is big. Is the cat big?",
     "El perro es grande. \xBF"
     "Es grande el gato?",
     "", ""},
    {"It2Es",
     "\xBF"
     "Dove \xE8 la casa?",
     "\xBF"
     "D\xF3nde est\xE1 la casa?",
     "", ""},
    // A Spanish ordinal agrees with its noun, and the article with both.
    {"En2Es", "the 3rd house", "la 3\xAA casa", "", ""},
    {"En2Es", "the 3rd book", "el 3\xBA libro", "", ""},
    {"En2Es", "The 21st house is big.", "La 21\xAA casa es grande.", "", ""},
    {"En2Es", "the 2nd big house", "la 2\xAA casa grande", "", ""},
    {"En2Es", "the 2nd", "el 2\xBA", "", ""},
    {"Es2En", "El 3\xBA piso es grande.", "The 3rd flat is big.", "", ""},
    {"Es2En", "la 11\xAA casa y la 22\xAA casa", "the 11th house and the 22nd house", "", ""},
    // Sentence punctuation is split wherever it stands; quotes, hyphens,
    // currency and decimal commas keep the spacing of the source.
    {"En2Es", "The dog is big. The cat is small.", "El perro es grande. El gato es peque\xF1o.", "",
     ""},
    {"En2Es", "The dog is big. ", "El perro es grande.", "", ""},
    {"En2Es", "the house\x85", "la casa\x85", "", ""},
    {"En2Es", "the houses\x92", "las casas\x92", "", ""},
    {"En2Es", "it costs $5.", "cuesta $5.", "", ""},
    {"En2Es", "he said \"hello\" to me", "\xE9l dijo \"hola\" a m\xED", "", ""},
    {"En2Es", "blue-green", "azul-verde", "", ""},
    {"En2Es", "the dog - the cat", "el perro - el gato", "", ""},
    {"Es2En", "El perro es grande. El gato es peque\xF1o.", "The dog is big. The cat is small.", "",
     ""},
    {"Es2En", "cuesta 3,5 euros", "costs 3,5 euros", "", ""},
    // The directions of Italian, French and German.
    {"It2Es", "il cane e il gatto", "el perro y el gato", "", ""},
    {"Es2It", "el perro y el gato", "il cane e il gatto", "", ""},
    {"Fr2Es", "le chien et le chat", "el perro y el gato", "", ""},
    {"Es2Fr", "el perro y el gato", "le chien et le chat", "", ""},
    {"It2De", "il cane e il tavolo", "der Hund und der Tisch", "", ""},
    {"De2It", "der Hund und der Tisch", "il cane e il tavolo", "", ""},
    // Inflected words through the reduction of their language.
    {"It2Es", "i cani", "los perros", "", ""},
    {"Es2It", "los perros", "i cani", "", ""},
    {"Fr2Es", "les chevaux", "los caballos", "", ""},
    {"Es2Fr", "los caballos", "les chevaux", "", ""},
    {"De2It", "die H\xE4user", "le case", "", ""},
    {"Fr2Es", "les chevaux dorment", "los caballos duermen", "", ""},
    {"It2Es", "dammi il libro", "da me el libro", "", ""},
    {"De2It", "anzufangen", "cominciare", "", ""},
    // German strong and irregular verbs through the forms taken from the
    // conjugation data, and back; the German simple past is the Italian
    // passato prossimo, the Italian passato remoto the German one.
    {"De2It", "der Hund ging", "il cane \xE8 andato", "", ""},
    {"De2It", "er sah das Haus", "lui ha visto la casa", "", ""},
    {"De2It", "die Frau a\xDF", "la donna ha mangiato", "", ""},
    {"De2It", "der Hund ist gro\xDF", "il cane \xE8 grande", "", ""},
    {"De2It", "der Mann hat ein Haus", "l'uomo ha una casa", "", ""},
    {"De2It", "er arbeitete", "lui ha lavorato", "", ""},
    {"It2De", "il cane and\xF2", "der Hund ging", "", ""},
    {"It2De", "lui vide la casa", "er sah das Haus", "", ""},
    {"It2De", "la donna mangi\xF2", "die Frau a\xDF", "", ""},
    {"It2De", "noi andammo", "wir gingen", "", ""},
    {"It2De", "il cane \xE8 grande", "der Hund ist gro\xDF", "", ""},
    // German neuter nouns, umlaut plurals, a verb whose imperative has a
    // stem of its own.
    {"It2De", "il bambino legge il libro", "das Kind liest das Buch", "", ""},
    {"It2De", "il libro costa poco", "das Buch kostet wenig", "", ""},
    {"De2It", "die \xC4pfel und die K\xFChe", "le mele e le mucche", "", ""},
    {"De2It", "ich sehe den Hund", "vedo il cane", "", ""},
    // A German verb form that is also the infinitive, or shared by the
    // first and third person, takes the person of its subject, before or
    // after it (the pronoun is then left out, as Italian does); after a
    // modal it stays an infinitive.
    // Words that are two things: "meinen" the verb and the possessive,
    // "laut" and "genau" adjective and adverb ("laut" before a determiner
    // the preposition), Italian "proprio" adjective and adverb.
    {"De2It", "was meinst du", "cosa intendi", "", ""},
    {"De2It", "ich sehe meinen Bruder", "vedo mio fratello", "", ""},
    {"De2It", "die Musik ist zu laut", "la musica \xE8 troppo rumorosa", "", ""},
    {"De2It", "laut der Zeitung", "secondo il giornale", "", ""},
    {"De2It", "die genaue Zeit", "il tempo esatto", "", ""},
    {"It2De", "\xE8 proprio vero", "ist wirklich wahr", "", ""},
    {"It2De", "la mia propria casa", "mein eigenes Haus", "", ""},
    // The short genitive and the old dative of a strong noun; a German
    // quotation's first word read as a sentence's first; directional
    // particles joined to their verb; Italian masculine nouns in -a.
    {"De2It", "der Preis des Buchs", "il prezzo del libro", "", ""},
    {"De2It", "ich gehe nach Hause", "vado a casa", "", ""},
    {"De2It", "\x84Wer spielt?\x93",
     "\x84"
     "Chi gioca?\x93",
     "", ""},
    {"De2It",
     "wenn sie zur\xFC"
     "ckkommt",
     "se lei torna", "", ""},
    {"De2It", "wenn er vorbeikommt", "se lui passa", "", ""},
    {"It2De", "due pirati", "zwei Piraten", "", ""},
    // A first name's genitive before its noun is the noun "di" the name.
    {"De2It", "Toms Hut ist rot", "Il cappello di Tom \xE8 rosso", "", ""},
    {"De2It", "ich kenne Marias Bruder", "conosco il fratello di Maria", "", ""},
    {"De2It", "ich habe Toms neues Auto gesehen", "ho visto la macchina nuova di Tom", "", ""},
    // The feminine plural of an Italian noun of both genders.
    {"It2De", "le turiste arrivano", "die Touristen kommen an", "", ""},
    {"It2De", "le mie colleghe", "meine Kollegen", "", ""},
    // The masculine plural in -ghi, -chi of a noun in -ga, -ca is the noun
    // even where a verb form spells it the same (collegare).
    {"It2De", "i miei colleghi lavorano", "meine Kollegen arbeiten", "", ""},
    {"It2De", "i monarchi parlano", "die Monarchen sprechen", "", ""},
    // German written with "ss" for the sharp s, and the older spelling
    // with a sharp s for "ss".
    {"De2It", "eine grosse Strasse", "una strada grande", "", ""},
    {"De2It", "ich wei\xDF, da\xDF er kommt", "so che lui viene", "", ""},
    {"De2It", "wir spielen", "giochiamo", "", ""},
    {"De2It", "heute spielen wir", "oggi giochiamo", "", ""},
    {"De2It", "sprechen Sie Englisch", "parla inglese", "", ""},
    {"De2It", "ich kann kommen", "posso venire", "", ""},
    {"De2It", "wir wollen spielen", "vogliamo giocare", "", ""},
    {"De2It", "er kann kommen", "lui pu\xF2 venire", "", ""},
    // The German article takes the case the word before it governs: the
    // accusative after a transitive verb or its participle, the dative
    // after a preposition of the dative; a predicate stays nominative.
    {"It2De", "compro il vino", "kaufe den Wein", "", ""},
    {"It2De", "vedo un cane", "sehe einen Hund", "", ""},
    {"It2De", "parlo con la donna", "spreche mit der Frau", "", ""},
    {"It2De", "io vivo in una casa", "ich lebe in einem Haus", "", ""},
    {"It2De", "il vino \xE8 buono", "der Wein ist gut", "", ""},
    // "nicht" right after the verb goes before it as "non".
    {"De2It", "ich verstehe nicht", "non capisco", "", ""},
    {"De2It", "ich kann nicht kommen", "non posso venire", "", ""},
    {"De2It", "wir spielen nicht", "non giochiamo", "", ""},
    {"De2It", "er ist nicht hier", "lui non \xE8 qui", "", ""},
    // A possessive and the article Italian puts before it take the gender
    // of the Italian noun, not the German one; a relative in the singular
    // has no article.
    {"De2It", "deine Hilfe", "il tuo aiuto", "", ""},
    {"De2It", "unsere Schule", "la nostra scuola", "", ""},
    {"De2It", "meine Schwester ist klein", "mia sorella \xE8 piccola", "", ""},
    // Everyday words of the grown dictionaries.
    {"Es2It", "el abuelo bebe una cerveza", "il nonno beve una birra", "", ""},
    {"It2Es", "la mucca mangia erba", "la vaca come hierba", "", ""},
    {"Es2Fr", "el abuelo bebe una cerveza", "le grand-p\xE8re boit une bi\xE8re", "", ""},
    {"Fr2Es", "le lundi", "el lunes", "", ""},
    {"It2De", "il nonno beve una birra", "der Gro\xDFvater trinkt ein Bier", "", ""},
    // A separated verb particle before the clause end joins its verb;
    // alone, the verb is the simple one.
    {"De2It", "Er f\xE4ngt morgen an.", "Lui comincia domani.", "", ""},
    {"De2It", "Er kommt morgen an.", "Lui arriva domani.", "", ""},
    {"De2It", "Er kommt morgen.", "Lui viene domani.", "", ""},
    {"De2It", "Er f\xE4ngt den Hund an.", "Lui comincia il cane.", "", ""},
    // Elision and contraction in the source, and put back in the target.
    {"It2Es", "l'uomo mangia il pane dell'anno", "el hombre come el pan del a\xF1o", "", ""},
    {"Fr2Es", "c'est l'homme qu'il voit", "es el hombre que \xE9l ve", "", ""},
    {"De2It", "ich gehe zum Haus", "vado alla casa", "", ""},
    {"Es2It", "el \xE1rbol de el perro", "l'albero del cane", "", ""},
    {"Es2Fr", "el libro de el hombre", "le livre de l'homme", "", ""},
    {"Es2Fr", "el hombre de los \xE1rboles", "l'homme des arbres", "", ""},
    // French verb forms the conjugation data makes irregular or shares
    // between rows, an entry that tests a type name, words with the
    // ligature, a full stop inside the line.
    {"Fr2Es", "ils comprennent et il vend", "ellos entienden y \xE9l vende", "", ""},
    // A form shared by the first and third person takes its subject's.
    {"Fr2Es", "elle ach\xE8te et ils appellent", "ella compra y ellos llaman", "", ""},
    {"Fr2Es", "il finit et ils finissent", "\xE9l termina y ellos terminan", "", ""},
    {"Fr2Es", "il fait le pain", "\xE9l hace el pan", "", ""},
    // A present that is also the participle is the participle after "avoir".
    {"Fr2Es", "il a fait le pain", "\xE9l ha hecho el pan", "", ""},
    {"Fr2Es", "le livre est ouvert", "el libro est\xE1 abierto", "", ""},
    {"Fr2Es", "le c\x9Cur de la s\x9Cur", "el coraz\xF3n de la hermana", "", ""},
    {"Fr2Es", "la pomme. le pain", "la manzana. el pan", "", ""},
    // Italian forms shared between rows and the plurals of -io, -co, -ca.
    {"It2Es", "loro sono stanchi", "ellos est\xE1n cansados", "", ""},
    {"It2Es", "tu lavori", "t\xFA trabajas", "", ""},
    {"It2Es", "il lavoro \xE8 duro", "el trabajo es duro", "", ""},
    {"It2Es", "il gatto \xE8 sotto il letto", "el gato est\xE1 bajo la cama", "", ""},
    {"It2Es", "ho letto il libro",
     "he le\xED"
     "do el libro",
     "", ""},
    {"It2Es", "le porte sono chiuse", "las puertas est\xE1n cerradas", "", ""},
    // The compound past takes haber with the participle; the modal and
    // irregular forms shared by two persons take the subject's, and a
    // first or second person subject goes, as the verb carries it.
    {"Fr2Es", "j'ai ferm\xE9 la porte", "he cerrado la puerta", "", ""},
    {"It2Es", "ho trovato la chiave", "he encontrado la llave", "", ""},
    {"Fr2Es", "tu veux partir", "quieres partir", "", ""},
    {"Fr2Es", "je dois partir", "debo partir", "", ""},
    {"It2Es", "dobbiamo partire", "debemos partir", "", ""},
    {"It2Es", "prendi il treno", "tomas el tren", "", ""},
    // "pas" goes with "ne"; "il y a" and "c'\xE8" are "hay".
    {"Fr2Es", "il n'y a rien", "no hay nada", "", ""},
    {"It2Es", "non c'\xE8 niente", "no hay nada", "", ""},
    {"It2Es", "noi mangiamo e cominciamo", "nosotros comemos y empezamos", "", ""},
    {"It2Es", "gli occhi", "los ojos", "", ""},
    {"It2Es", "le scarpe bianche e le spiagge lunghe", "los zapatos blancos y las playas largas",
     "", ""},
    // Out of Spanish, "haber" before a participle keeps the participle.
    {"Es2En", "el coche ha cambiado nuestras vidas", "the car has changed our lives", "", ""},
    {"Es2It", "he comido", "ho mangiato", "", ""},
    {"Es2Fr", "siempre me ha gustado el f\xFAtbol", "toujours m'a plu le football", "", ""},
    // A form shared by several persons takes its subject's: a pronoun, or
    // a noun for the third person.
    {"Fr2Es", "il mange et mon p\xE8re travaille", "\xE9l come y mi padre trabaja", "", ""},
    {"It2Es", "io sono stanco", "yo estoy cansado", "", ""},
    // A possessive takes the gender of the target noun.
    {"Es2It", "mi hermana", "mia sorella", "", ""},
    {"Es2Fr", "mi hermana", "ma s\x9Cur", "", ""},
    {"It2Es", "mia zia",
     "mi t\xED"
     "a",
     "", ""},
    // Into English and French a verb that begins the sentence gets the
    // subject pronoun its person calls for; an imperative, a lower-case
    // start and an Italian target get none. "a" before a vowel is "an".
    {"Es2En", "Tengo un perro.", "I have a dog.", "", ""},
    {"Es2En", "Es una manzana.", "It is an apple.", "", ""},
    {"Es2En", "Com\xED una naranja y un huevo.", "I ate an orange and an egg.", "", ""},
    {"Es2En", "Hablan espa\xF1ol.", "They speak Spanish.", "", ""},
    {"Es2En", "tengo un perro.", "have a dog.", "", ""},
    {"Es2En",
     "Ay\xFA"
     "dame.",
     "Help me.", "", ""},
    {"Es2Fr", "Tengo un perro.", "J'ai un chien.", "", ""},
    {"Es2Fr", "Tenemos un perro.", "Nous avons un chien.", "", ""},
    {"Es2It", "Tengo un perro.", "Ho un cane.", "", ""},
    // A word that is a noun and a verb takes its reading from the words
    // around it: the verb after a subject, "to", a modal or "do", the noun
    // after a determiner, an adjective, another verb or a preposition.
    {"En2Es", "I want to help.", "Quiero ayudar.", "", ""},
    {"En2Es", "She works at work.", "Ella trabaja en trabajo.", "", ""},
    {"En2Es", "the next train", "el pr\xF3ximo tren", "", ""},
    // A modal before its subject asks: it takes the subject's person and
    // the subject pronoun goes; "do" before a noun phrase and its verb goes,
    // the verb comes first and takes the noun's person ("did" the past).
    {"En2Es", "Can I pay by card?", "\xBFPuedo pagar con tarjeta?", "", ""},
    {"En2Es", "Can we go?", "\xBFPodemos ir?", "", ""},
    {"En2Es", "Does Maria work here?", "\xBFTrabaja Maria aqu\xED?", "", ""},
    {"En2Es", "Did the film start?",
     "\xBF"
     "Comenz\xF3 la pel\xED"
     "cula?",
     "", ""},
    {"En2Es", "How much does this shirt cost?",
     "\xBF"
     "Cu\xE1nto cuesta esta camisa?",
     "", ""},
    // "to" before a verb after a verb of motion is "a"; "on" before a day
    // is its article, "at" before an hour "a las", "by" before a vehicle "en".
    {"En2Es", "I go to work by bus.", "Voy a trabajar en autob\xFAs.", "", ""},
    {"En2Es", "I have an interview on Thursday.", "Tengo una entrevista el jueves.", "", ""},
    {"En2Es", "The shop opens at nine.", "La tienda abre a las nueve.", "", ""},
    // In a question "be" before a pronoun and a place or a state is
    // "estar"; "it" and "you" there go, and an adjective-or-verb is the
    // adjective.
    {"En2Es", "Is it open?",
     "\xBF"
     "Est\xE1 abierto?",
     "", ""},
    {"En2Es", "Are you tired?",
     "\xBF"
     "Est\xE1s cansado?",
     "", ""},
    {"En2Es", "Is it far?",
     "\xBF"
     "Est\xE1 lejos?",
     "", ""},
    // German "um" before an hour is "alle", "nach" before a name "a".
    {"De2It",
     "Der Laden \xF6"
     "ffnet um neun.",
     "Il negozio apre alle nove.", "", ""},
    // An age is had in Spanish; a number written with a hyphen is one.
    {"En2Es", "I am thirty-two years old.", "Tengo treinta y dos a\xF1os.", "", ""},
    {"En2Es", "My grandmother is eighty-five years old.",
     "Mi abuela tiene ochenta y cinco a\xF1os.", "", ""},
    // French "est-ce que" asks and goes; "être" is "estar" in questions of
    // place and manner, before a place and before a state.
    {"Fr2Es", "Est-ce qu'il y a une pharmacie pr\xE8s d'ici ?",
     "\xBFHay una farmacia cerca de aqu\xED?", "", ""},
    {"Fr2Es", "Je suis fatigu\xE9.", "Estoy cansado.", "", ""},
    {"Fr2Es", "Excusez-moi.", "Perdone.", "", ""},
    // A Spanish participle-adjective after "estar" is the adjective.
    {"Es2Fr", "La puerta est\xE1 abierta.", "La porte est ouverte.", "", ""},
    {"Es2En", "La tienda est\xE1 cerrada.", "The shop is closed.", "", ""},
    {"It2Es", "Dove sei?",
     "\xBF"
     "D\xF3nde est\xE1s?",
     "", ""},
    // A negated auxiliary, modal or "be" keeps its place before "not"; a
    // verb that opens a sentence, or the "non" before it, brings its
    // person's pronoun into a language that needs one.
    {"Es2En", "No es caro.", "It is not expensive.", "", ""},
    {"Es2En", "No puedo venir.", "I can not come.", "", ""},
    {"It2En", "Non mangio carne.", "I don't eat meat.", "", ""},
    // The negated passato prossimo is the English simple past with "didn't".
    {"It2En", "Non ho mangiato.", "I didn't eat.", "", ""},
    {"It2Fr", "Non capisco.", "Je ne comprends pas.", "", ""},
    {"It2De", "Non capisco.", "Ich verstehe nicht.", "", ""},
    {"Fr2En", "Je ne mange pas.", "I don't eat.", "", ""},
    {"Fr2En", "Il ne peut pas venir.", "He can't come.", "", ""},
    {"Fr2En", "Mon fr\xE8re ne mange pas de viande.", "My brother doesn't eat meat.", "", ""},
    // French: "pas" stands before the participle, a bare noun after a
    // negated verb takes "de", and "ne ... rien" wants no "pas".
    {"En2Fr", "I did not eat.", "Je n'ai pas mang\xE9.", "", ""},
    {"En2Fr", "We do not eat meat.", "Nous ne mangeons pas de viande.", "", ""},
    {"Es2Fr", "No bebo agua.", "Je ne bois pas d'eau.", "", ""},
    {"Es2Fr", "No tengo nada.", "Je n'ai rien.", "", ""},
    {"Fr2Es", "Il n'y a pas de pain.", "No hay pan.", "", ""},
    // Spanish shortens "uno", "bueno", "primero", "tercero", "alguno",
    // "ninguno" and "grande" before a noun, and only there.
    {"It2Es", "il terzo giorno",
     "el tercer d\xED"
     "a",
     "", ""},
    {"It2Es", "Nessun problema.", "Ning\xFAn problema.", "", ""},
    {"It2Es", "Uno di loro.", "Uno de ellos.", "", ""},
    {"It2Es", "Il vino \xE8 buono per la salute.", "El vino es bueno para la salud.", "", ""},
    {"It2Es", "La casa \xE8 grande e bella.", "La casa es grande y bonita.", "", ""},
    // German puts the participle at the end of its clause, "nicht" before
    // it; Italian right after the auxiliary. A verb form that names its
    // person brings the pronoun German needs.
    {"It2De", "Ho mangiato la mela.", "Ich habe den Apfel gegessen.", "", ""},
    {"It2De", "Mio padre non ha comprato il libro.", "Mein Vater hat das Buch nicht gekauft.", "",
     ""},
    // After "che" (dass) the finite verb ends its clause, with a comma
    // before the conjunction.
    {"It2De", "So che lui mangia il pane.", "Ich wei\xDF, dass er das Brot isst.", "", ""},
    {"It2De", "Credo che lei compra una mela.", "Ich glaube, dass sie einen Apfel kauft.", "", ""},
    {"It2De", "So che lui mangia.", "Ich wei\xDF, dass er isst.", "", ""},
    {"De2It", "Er hat ein Huhn gekauft.", "Lui ha comprato una gallina.", "", ""},
    // A Spanish question word, its verb and the subject after it ask with
    // "does" in English; a French hyphenated phrase is found.
    {"Es2En",
     "\xBF"
     "D\xF3nde vive tu hermano?",
     "Where does your brother live?", "", ""},
    {"Es2En", "\xBFQu\xE9 come el perro?", "What does the dog eat?", "", ""},
    {"Es2En",
     "Ayer compr\xE9 un tel\xE9"
     "fono nuevo.",
     "Yesterday I bought a new phone.", "", ""},
    {"Fr2Es", "Peut-\xEAtre demain.",
     "Quiz\xE1s ma\xF1"
     "ana.",
     "", ""},
    // "be going to" and a verb is the verb of going and the infinitive.
    {"En2It", "She is going to work.", "Lei va a lavorare.", "", ""},
    {"En2Fr", "We are going to travel.", "Nous allons voyager.", "", ""},
    {"Es2En", "Iba a comer.", "I was going to eat.", "", ""},
    // Hunger, thirst and fear are had in Spanish, Italian and French and
    // are "be" and an adjective in English.
    {"It2En", "Mio fratello ha sete.", "My brother is thirsty.", "", ""},
    {"Fr2En", "Nous avons peur.", "We're afraid.", "", ""},
};

class EndToEndTest : public ::testing::TestWithParam<Case> {};

// The table's cases share one session per pair, as a user's sentences do
// (each sentence's translation stands alone, see SentencesOneAfterTheOther);
// a case that sets choices gets a session of its own, so no choice leaks
// into a later case. Opening a pair is most of a case's cost.
TranslationSession* SharedSession(const std::string& pair) {
  static std::map<std::string, std::unique_ptr<TranslationSession>> sessions;
  auto& session = sessions[pair];
  if (!session) session = Open(pair.substr(0, 2).c_str(), pair.substr(3, 2).c_str());
  return session.get();
}

TEST_P(EndToEndTest, Translates) {
  const Case& c = GetParam();
  const std::string pair = c.pair;
  std::unique_ptr<TranslationSession> own;
  TranslationSession* session = nullptr;
  if (*c.specialities || *c.meanings) {
    own = Open(pair.substr(0, 2).c_str(), pair.substr(3, 2).c_str());
    session = own.get();
  } else {
    session = SharedSession(pair);
  }
  ASSERT_NE(session, nullptr);
  if (*c.specialities) session->SetSpecialities(c.specialities);
  if (*c.meanings) session->SetMeanings(c.meanings);
  EXPECT_EQ(session->Translate(c.sentence), c.translation) << c.pair << ": " << c.sentence;
}

// Named by pair, sentence, choices and row: "En2Es_the_key_MU_12". The row
// keeps apart sentences that differ only in punctuation or capitals.
INSTANTIATE_TEST_SUITE_P(Table, EndToEndTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           const Case& c = info.param;
                           const std::string row = std::to_string(info.index);
                           return qob::test::CaseName({c.pair, *c.sentence ? c.sentence : "empty",
                                                       c.specialities, c.meanings, row});
                         });

// A word no dictionary holds, in small letters, stands between the user's
// not-found marks (empty until set) and is listed as not found. ("<" and
// ">" would not do: in a translation they mark the verb to conjugate.)
TEST(EndToEnd, UnknownWordBetweenTheNotFoundMarks) {
  auto session = Open("En", "Es");
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->Translate("the xyzzy house"), "el xyzzy casa");
  EXPECT_EQ(session->NotFoundWords(), "xyzzy");
  session->SetNotFoundMarks("{", "}");
  EXPECT_EQ(session->Translate("the xyzzy house"), "el {xyzzy} casa");
  EXPECT_EQ(session->NotFoundWords(), "xyzzy");
  EXPECT_EQ(session->Translate("the house"), "la casa");
  EXPECT_EQ(session->NotFoundWords(), "");
}

// A German compound is translated through its parts between sentinel
// words; only the text's own words are listed as not found.
TEST(EndToEnd, CompoundSentinelsAreNoWordsNotFound) {
  auto session = Open("De", "It");
  ASSERT_NE(session, nullptr);
  for (const char* sentence : {"Die Zugfahrkarte ist teuer.", "Die Stadtbibliothek ist zu."}) {
    session->Translate(sentence);
    EXPECT_EQ(session->NotFoundWords(), "") << sentence;
  }
}

// A word known only inside a phrase of the dictionary ("tandis que") is
// translated with it, and neither it nor the name opening a sentence is
// listed as not found.
TEST(EndToEnd, PhraseWordsAndListedNamesAreNoWordsNotFound) {
  auto session = Open("Fr", "Es");
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->Translate("Il part tandis que je reste."),
            "\xC9l parte mientras que me quedo.");
  EXPECT_EQ(session->NotFoundWords(), "");
  session->Translate("Tom part tandis que xyzzy reste.");
  EXPECT_EQ(session->NotFoundWords(), "xyzzy");
}

// One session translates many sentences in turn; each result stands alone.
TEST(EndToEnd, SentencesOneAfterTheOther) {
  auto session = Open("Es", "En");
  ASSERT_NE(session, nullptr);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(session->Translate("la casa"), "the house");
    EXPECT_EQ(session->Translate(""), "");
    EXPECT_EQ(session->Translate("el perro y el gato"), "the dog and the cat");
  }
}

// A sentence of 2,000 words, in both directions.
TEST(EndToEnd, SentenceOfTwoThousandWords) {
  struct Long {
    const char* source;
    const char* target;
    const char* words;        // two words, repeated
    const char* translation;  // their translation
  };
  for (const Long& l : {Long{"En", "Es", "the house ", "la casa "},
                        Long{"Es", "En", "la casa ", "the house "}}) {
    auto session = Open(l.source, l.target);
    ASSERT_NE(session, nullptr);
    std::string sentence, expected;
    for (int i = 0; i < 1000; ++i) {
      sentence += l.words;
      expected += l.translation;
    }
    sentence.pop_back();
    expected.pop_back();
    EXPECT_EQ(session->Translate(sentence), expected) << l.source;
  }
}

// Groups inside groups are translated at every depth, also past the depth
// to which the engine nests whole sentences, each in its place and with its
// brackets; the innermost level comes out as the shallow ones do.
TEST(EndToEnd, GroupsNestedAtAnyDepthAreTranslated) {
  auto session = Open("En", "Es");
  ASSERT_NE(session, nullptr);
  for (const int depth : {2, 8, 9, 12, 40}) {
    std::string sentence = "the house", expected = "la casa";
    for (int i = 0; i < depth; ++i) {
      const bool dog = i % 2 == 0;
      sentence += dog ? " (the dog" : " (the cat";
      expected += dog ? " (el perro" : " (el gato";
    }
    sentence += std::string(static_cast<size_t>(depth), ')');
    expected += std::string(static_cast<size_t>(depth), ')');
    EXPECT_EQ(session->Translate(sentence), expected) << depth;
  }
  // Brackets at the limit keep their own spacing and neighbours.
  std::string open(12, '('), close(12, ')');
  EXPECT_EQ(session->Translate("the dog " + open + "the house [the cat] \"big\"" + close),
            "el perro " + open + "la casa [el gato] \"grande\"" + close);
}

TEST(EndToEnd, PairNames) {
  std::string source, target;
  struct Name {
    const char* text;
    bool ok;
    const char* source;
    const char* target;
  };
  for (const Name& n : {Name{"En2Es", true, "En", "Es"}, Name{"es-en", true, "es", "en"},
                        Name{"DE_fr", true, "DE", "fr"}, Name{"en:es", true, "en", "es"},
                        Name{"En2E", false, "", ""}, Name{"En2Es2", false, "", ""},
                        Name{"E12Es", false, "", ""}, Name{"EnxEs", false, "", ""},
                        Name{"", false, "", ""}}) {
    source.clear();
    target.clear();
    EXPECT_EQ(ParsePairName(n.text, source, target), n.ok) << n.text;
    if (n.ok) {
      EXPECT_EQ(source, n.source);
      EXPECT_EQ(target, n.target);
    }
  }
}

// A pair the data does not hold, or a data root without data, fails to
// open with a reason.
TEST(EndToEnd, OpenFailures) {
  std::string error;
  EXPECT_EQ(TranslationSession::Open(DataRoot(), "De", "Fr", &error), nullptr);
  EXPECT_NE(error.find("cannot open the pair"), std::string::npos) << error;
  error.clear();
  EXPECT_EQ(TranslationSession::Open("/nonexistent/data", "En", "Es", &error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace qob::tools
