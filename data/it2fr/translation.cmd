// "stare" and a gerund is the Italian progressive; French says it with the
// present of the verb ("Sto mangiando" is "Je mange"): "stare" goes and the
// gerund takes its person and number.
DEFINE(GERUNDS, "GT,GI")
KEYWORD("stare") {
  MATCH(KWRD("stare") | WORD("sto,Sto") + TYPE(GERUNDS)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("stare") | WORD("stai,Stai") + TYPE(GERUNDS)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("stare") | WORD("sta,Sta") + TYPE(GERUNDS)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("stare") | WORD("stiamo,Stiamo") + TYPE(GERUNDS)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("stare") | WORD("state,State") + TYPE(GERUNDS)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("stare") | WORD("stanno,Stanno") + TYPE(GERUNDS)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL } }
  }
}
