// A genitive after its noun is joined by "di": "die Tante meines Mannes"
// is "la zia di mio marito", "das Auto meiner Schwester" "la macchina di
// mia sorella", "das Haus des Lehrers" "la casa del professore". The
// possessive takes the genitive noun's gender; the Italian text gives it
// its article where the noun is not a relative ("del mio amico").
KEYWORD("meines,deines,seines,ihres,unseres,eures,Ihres,meiner,deiner,seiner,ihrer,unserer,eurer,Ihrer") {
  MATCH(TYPE(SS) + KWRD("meines") + WORD("Mann","Mannes","Ehemann","Ehemannes","Ehemanns")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 TRANSLATION = "$1 di $2 marito" }
      #2 { GENDER = MALE NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("meiner") + WORD("Frau","Ehefrau")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 TRANSLATION = "$1 di $2 moglie" }
      #2 { GENDER = FEMALE NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("meines") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 TRANSLATION = "$1 di $2 $3" }
      #2 { GENDER = 3 NUMBER = 3 }
    }
  }
}
KEYWORD("des,der") {
  MATCH(TYPE(SS) + WORD("des") + TYPE(SS)) {
    ACTION { #2 { INSERT = "von" NUMBER = SINGULAR } #3 { NUMBER = SINGULAR } }
  }
  MATCH(TYPE(SS) + KWRD("der") + TYPE(SS)) {
    ACTION { #2 { INSERT = "von" } }
  }
}
// "von" of a place, a start or a distance is "da": "Der Zug fährt von
// Gleis vier ab" is "Il treno parte dal binario quattro", "weit von hier"
// "lontano da qui", "von zu Hause" "da casa", "von Montag bis Freitag" "da
// lunedì a venerdì"; after a verb of coming, going or falling too ("Die
// Blätter fallen von den Bäumen" is "Le foglie cadono dagli alberi").
DEFINE(FROMVERBS, "kommen,fahren,abfahren,fliegen,abfliegen,gehen,laufen,fallen,abholen,holen,zurückkommen,ankommen,springen,nehmen,wegnehmen,kaufen,bekommen,erhalten,hören,lernen,weggehen,rufen,anrufen,schreiben,trennen,entfernen,wegfahren,herunterfallen,zurückfahren,heimkommen")
KEYWORD("von") {
  MATCH(KWRD("von") + WORD("Gleis","Bahnsteig")) {
    ACTION { #1 { TRANSLATION = "da il" } }
  }
  MATCH(WORD("weit","fern","entfernt","weg","unabhängig","müde","überrascht","begeistert","enttäuscht","beeindruckt") + KWRD("von")) {
    ACTION { #2 { TRANSLATION = "da" } }
  }
  MATCH(KWRD("von") + WORD("hier","dort","da","zu","oben","unten","draußen","drinnen","innen","außen","links","rechts","weitem","nun","jetzt","heute","morgen","Anfang")) {
    ACTION { #1 { TRANSLATION = "da" } }
  }
  MATCH(KWRD("von") + TYPE(SS,NP) + WORD("bis")) {
    ACTION { #1 { TRANSLATION = "da" } #3 { TRANSLATION = "a" } }
  }
  MATCH(KWRD("von") + TYPE(RD,AP) + TYPE(SS) + WORD("bis")) {
    ACTION { #1 { TRANSLATION = "da" } #4 { TRANSLATION = "a" } }
  }
  MATCH(WORD(FROMVERBS) + KWRD("von")) {
    ACTION { #2 { TRANSLATION = "da" } }
  }
  MATCH(WORD(FROMVERBS) + TYPE(DD) + KWRD("von")) {
    ACTION { #3 { TRANSLATION = "da" } }
  }
  MATCH(WORD(FROMVERBS) + TYPE(SS,NP,OO,OD) + KWRD("von")) {
    ACTION { #3 { TRANSLATION = "da" } }
  }
  MATCH(WORD(FROMVERBS) + TYPE(RD,AP,RI) + TYPE(SS) + KWRD("von")) {
    ACTION { #4 { TRANSLATION = "da" } }
  }
}
// "nach" after a train, a flight or a ticket names where it goes, "per":
// "der Zug nach Rom" is "il treno per Roma", "eine Fahrkarte nach Paris"
// "un biglietto per Parigi"; a country keeps "in" ("nach Griechenland").
DEFINE(COUNTRIES, "Deutschland,Italien,Spanien,Frankreich,Griechenland,Portugal,England,Österreich,Schweiz,Europa,Amerika,Afrika,Asien,Australien,Russland,China,Japan,Indien,Polen,Holland,Belgien,Schweden,Norwegen,Dänemark,Irland,Schottland,Kanada,Mexiko,Brasilien,Argentinien,Ungarn,Kroatien,Rumänien,Bulgarien,Finnland,Ägypten,Marokko,Sizilien,Sardinien,Toskana,Bayern")
KEYWORD("nach") {
  MATCH(KWRD("nach") + WORD(COUNTRIES)) {
    ACTION { #1 { TRANSLATION = "in" } }
  }
  MATCH(WORD("nächste Zug","nächsten Zug","letzte Zug","letzten Zug","erste Zug","ersten Zug","nächste Flug","nächsten Flug","letzte Flug","letzten Flug","nächste Bus","nächsten Bus","letzte Bus","letzten Bus","Zug","Züge","Flug","Flüge","Bus","Busse","Fahrkarte","Fahrkarten","Rückfahrkarte","Rückfahrkarten","Ticket","Tickets","Flugzeug","Schiff","Fähre","Zugfahrkarte","Flugticket","Verbindung","Anschluss","Abfahrt","Nachtzug","Reise","Straße","Weg") + KWRD("nach") + TYPE(NP)) {
    ACTION { #2 { TRANSLATION = "per" } }
  }
}
// A noun after a singular dative or genitive determiner is singular, also
// where the word reduction reads a weak noun's -n form as its plural:
// "mit dem Kunden" is "con il cliente", "einem Kollegen" "un collega".
KEYWORD("$SS$") {
  MATCH(WORD("dem","einem","meinem","deinem","seinem","ihrem","unserem","eurem","Ihrem","diesem","jedem","keinem","welchem","des","eines","meines","deines","seines","ihres","unseres","eures","Ihres","dieses","jedes","keines") + KWRD("$SS$")) {
    ACTION { #1 { NUMBER = SINGULAR } #2 { NUMBER = SINGULAR } }
  }
}
