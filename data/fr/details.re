(^|[^a-zA-Zà-ÿÀ-ß])(L)[EA] ([AEIOUHÀÂÉÈÊËÎÏÔÛ])
?1?2'?3
(^|[^a-zA-Zà-ÿÀ-ß])([lL])[ea] ([aeiouhàâéèêëîïôûAEIOUHÉ])
?1?2'?3
(^|[^a-zA-Zà-ÿÀ-ß])([dDjJcCnNsSmMtT])e ([aeiouhàâéèêëîïôûAEIOUHÉ])
?1?2'?3
(^|[^a-zA-Zà-ÿÀ-ß])([qQ]u)e ([aeiouhàâéèêëîïôûAEIOUHÉ])
?1?2'?3
(^|[^a-zA-Zà-ÿÀ-ß])de le([^a-zA-Zà-ÿÀ-ß]|$)
?1du?2
(^|[^a-zA-Zà-ÿÀ-ß])à le([^a-zA-Zà-ÿÀ-ß]|$)
?1au?2
(^|[^a-zA-Zà-ÿÀ-ß])de les([^a-zA-Zà-ÿÀ-ß]|$)
?1des?2
(^|[^a-zA-Zà-ÿÀ-ß])à les([^a-zA-Zà-ÿÀ-ß]|$)
?1aux?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN]'|[nN]e )(ai|as|a|avons|avez|ont|suis|es|est|sommes|êtes|sont) ([a-zA-ZÀ-ÖØ-öø-ÿ]+) pas([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?3 pas ?4?5
^([A-ZÀ-Ş][a-zA-ZÀ-ÖØ-öø-ÿ]+) (le|la|les) me([.!]|$)
?1-?2-moi?3
^([A-ZÀ-Ş][a-zA-ZÀ-ÖØ-öø-ÿ]+) (le|la|les) te([.!]|$)
?1-?2-toi?3
^([A-ZÀ-Ş][a-zA-ZÀ-ÖØ-öø-ÿ]+) (le|la|les) se([.!]|$)
?1-?2-lui?3
^([A-ZÀ-Ş][a-zA-ZÀ-ÖØ-öø-ÿ]+) (le|la|les) (nous|vous|lui|leur)([.!]|$)
?1-?2-?3?4
^(Dis|Donne|Montre|Apporte|Passe|Explique|Envoie|Prête|Laisse|Écris|Raconte|Rends|Dites|Donnez|Montrez|Apportez|Passez|Expliquez|Envoyez|Prêtez|Laissez|Écrivez|Racontez|Rendez) me ([a-zà-ÿ])
?1-moi ?2
^([A-ZÀ-Ş][a-zA-ZÀ-ÖØ-öø-ÿ]+) me([.!]|$)
?1-moi?2
^([A-ZÀ-Ş][a-zA-ZÀ-ÖØ-öø-ÿ]+) te([.!]|$)
?1-toi?2
^([A-ZÀ-Ş][a-zA-ZÀ-ÖØ-öø-ÿ]+) (le|la|les|nous|vous|lui|leur)([.!]|$)
?1-?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([aeiouhéèêâî][a-zA-ZÀ-ÖØ-öø-ÿ]*(er|ir|re)) (m|t|l)(e|a)([.,;:!?]|$)
?1?4'?2?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+(er|ir|re)) (me|te|le|la|les|nous|vous|lui|leur)([.,;:!?]|$)
?1?4 ?2?5
