^H(o|ai|a|anno) mai (l'|lo |la )(ho|hai|ha|hanno|abbiamo|avete) ([^?]*\?)$
L'h?1 mai ?4
^A(bbiamo|vete) mai (l'|lo |la )(ho|hai|ha|hanno|abbiamo|avete) ([^?]*\?)$
L'a?1 mai ?4
^H(o|ai|a|anno) mai (li )(ho|hai|ha|hanno|abbiamo|avete) ([^?]*\?)$
Li h?1 mai ?4
^A(bbiamo|vete) mai (li )(ho|hai|ha|hanno|abbiamo|avete) ([^?]*\?)$
Li a?1 mai ?4
^H(o|ai|a|anno) mai (le )(ho|hai|ha|hanno|abbiamo|avete) ([^?]*\?)$
Le h?1 mai ?4
^A(bbiamo|vete) mai (le )(ho|hai|ha|hanno|abbiamo|avete) ([^?]*\?)$
Le a?1 mai ?4
^(Ho|Hai|Ha|Hanno|Abbiamo|Avete) mai (ho|hai|ha|hanno|abbiamo|avete) ([^?]*\?)$
?1 mai ?3
^L'(ho|hai|ha|abbiamo|avete|hanno|avevo|avevi|aveva|avevamo|avevate|avevano) mai ([^?]*)$
Non l'?1 mai ?2
^Lo (ho|hai|ha|abbiamo|avete|hanno|avevo|avevi|aveva|avevamo|avevate|avevano) mai ([^?]*)$
Non lo ?1 mai ?2
^La (ho|hai|ha|abbiamo|avete|hanno|avevo|avevi|aveva|avevamo|avevate|avevano) mai ([^?]*)$
Non la ?1 mai ?2
^Li (ho|hai|ha|abbiamo|avete|hanno|avevo|avevi|aveva|avevamo|avevate|avevano) mai ([^?]*)$
Non li ?1 mai ?2
^Le (ho|hai|ha|abbiamo|avete|hanno|avevo|avevi|aveva|avevamo|avevate|avevano) mai ([^?]*)$
Non le ?1 mai ?2
(^|[^a-zA-Zà-ÿÀ-ß])(lui|lei|Lui|Lei|loro|Loro|io|Io|tu|Tu|noi|Noi|voi|Voi) (l'|lo |la |li |le )(ho|hai|ha|abbiamo|avete|hanno|avevo|avevi|aveva|avevamo|avevate|avevano) mai ([^?]*)$
?1?2 non ?3?4 mai ?5
^H(o|ai|a|anno) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o mi([.,;:!?]|$)
Mi h?1 ?2?4o?5
^A(bbiamo|vete|vevo|vevi|veva|vevamo|vevate|vevano|vrei|vresti|vrebbe|vremmo|vreste|vrebbero) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o mi([.,;:!?]|$)
Mi a?1 ?2?4o?5
(^|[^a-zA-Zà-ÿÀ-ß'])(ho|hai|ha|hanno|abbiamo|avete|avevo|avevi|aveva|avevamo|avevate|avevano|avrei|avresti|avrebbe|avremmo|avreste|avrebbero) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o mi([.,;:!?]|$)
?1mi ?2 ?3?5o?6
^H(o|ai|a|anno) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o ti([.,;:!?]|$)
Ti h?1 ?2?4o?5
^A(bbiamo|vete|vevo|vevi|veva|vevamo|vevate|vevano|vrei|vresti|vrebbe|vremmo|vreste|vrebbero) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o ti([.,;:!?]|$)
Ti a?1 ?2?4o?5
(^|[^a-zA-Zà-ÿÀ-ß'])(ho|hai|ha|hanno|abbiamo|avete|avevo|avevi|aveva|avevamo|avevate|avevano|avrei|avresti|avrebbe|avremmo|avreste|avrebbero) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o ti([.,;:!?]|$)
?1ti ?2 ?3?5o?6
^H(o|ai|a|anno) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o ci([.,;:!?]|$)
Ci h?1 ?2?4o?5
^A(bbiamo|vete|vevo|vevi|veva|vevamo|vevate|vevano|vrei|vresti|vrebbe|vremmo|vreste|vrebbero) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o ci([.,;:!?]|$)
Ci a?1 ?2?4o?5
(^|[^a-zA-Zà-ÿÀ-ß'])(ho|hai|ha|hanno|abbiamo|avete|avevo|avevi|aveva|avevamo|avevate|avevano|avrei|avresti|avrebbe|avremmo|avreste|avrebbero) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o ci([.,;:!?]|$)
?1ci ?2 ?3?5o?6
^H(o|ai|a|anno) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o vi([.,;:!?]|$)
Vi h?1 ?2?4o?5
^A(bbiamo|vete|vevo|vevi|veva|vevamo|vevate|vevano|vrei|vresti|vrebbe|vremmo|vreste|vrebbero) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o vi([.,;:!?]|$)
Vi a?1 ?2?4o?5
(^|[^a-zA-Zà-ÿÀ-ß'])(ho|hai|ha|hanno|abbiamo|avete|avevo|avevi|aveva|avevamo|avevate|avevano|avrei|avresti|avrebbe|avremmo|avreste|avrebbero) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o vi([.,;:!?]|$)
?1vi ?2 ?3?5o?6
^H(o|ai|a|anno) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o lo([.,;:!?]|$)
L'h?1 ?2?4o?5
^A(bbiamo|vete|vevo|vevi|veva|vevamo|vevate|vevano|vrei|vresti|vrebbe|vremmo|vreste|vrebbero) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o lo([.,;:!?]|$)
L'a?1 ?2?4o?5
(^|[^a-zA-Zà-ÿÀ-ß'])(ho|hai|ha|hanno|abbiamo|avete|avevo|avevi|aveva|avevamo|avevate|avevano|avrei|avresti|avrebbe|avremmo|avreste|avrebbero) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o lo([.,;:!?]|$)
?1l'?2 ?3?5o?6
^H(o|ai|a|anno) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o la([.,;:!?]|$)
L'h?1 ?2?4a?5
^A(bbiamo|vete|vevo|vevi|veva|vevamo|vevate|vevano|vrei|vresti|vrebbe|vremmo|vreste|vrebbero) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o la([.,;:!?]|$)
L'a?1 ?2?4a?5
(^|[^a-zA-Zà-ÿÀ-ß'])(ho|hai|ha|hanno|abbiamo|avete|avevo|avevi|aveva|avevamo|avevate|avevano|avrei|avresti|avrebbe|avremmo|avreste|avrebbero) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o la([.,;:!?]|$)
?1l'?2 ?3?5a?6
^H(o|ai|a|anno) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o li([.,;:!?]|$)
Li h?1 ?2?4i?5
^A(bbiamo|vete|vevo|vevi|veva|vevamo|vevate|vevano|vrei|vresti|vrebbe|vremmo|vreste|vrebbero) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o li([.,;:!?]|$)
Li a?1 ?2?4i?5
(^|[^a-zA-Zà-ÿÀ-ß'])(ho|hai|ha|hanno|abbiamo|avete|avevo|avevi|aveva|avevamo|avevate|avevano|avrei|avresti|avrebbe|avremmo|avreste|avrebbero) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o li([.,;:!?]|$)
?1li ?2 ?3?5i?6
^H(o|ai|a|anno) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o le([.,;:!?]|$)
Le h?1 ?2?4e?5
^A(bbiamo|vete|vevo|vevi|veva|vevamo|vevate|vevano|vrei|vresti|vrebbe|vremmo|vreste|vrebbero) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o le([.,;:!?]|$)
Le a?1 ?2?4e?5
(^|[^a-zA-Zà-ÿÀ-ß'])(ho|hai|ha|hanno|abbiamo|avete|avevo|avevi|aveva|avevamo|avevate|avevano|avrei|avresti|avrebbe|avremmo|avreste|avrebbero) ((mai|già|sempre|appena|finalmente|ancora) )?([a-z]+[tsd])o le([.,;:!?]|$)
?1le ?2 ?3?5e?6
(^|[^a-zA-Zà-ÿÀ-ß])da (io|me|tu|te|lui|sé) stesso([^a-zA-Zà-ÿÀ-ß]|$)
?1da solo?3
(^|[^a-zA-Zà-ÿÀ-ß])da (io|me|tu|te|lei|sé) stessa([^a-zA-Zà-ÿÀ-ß]|$)
?1da sola?3
(^|[^a-zA-Zà-ÿÀ-ß])da (noi|voi|loro|sé) stessi([^a-zA-Zà-ÿÀ-ß]|$)
?1da soli?3
(^|[^a-zA-Zà-ÿÀ-ß])da (noi|voi|loro|sé) stesse([^a-zA-Zà-ÿÀ-ß]|$)
?1da sole?3
(^|[^a-zA-Zà-ÿÀ-ß])di (mio|tuo|suo|nostro|vostro)([.,;:!?]|$)
?1del ?2?3
(^|[^a-zA-Zà-ÿÀ-ß])di (mia|tua|sua|nostra|vostra)([.,;:!?]|$)
?1della ?2?3
(^|[^a-zA-Zà-ÿÀ-ß])di (miei|tuoi|suoi|nostri|vostri)([.,;:!?]|$)
?1dei ?2?3
(^|[^a-zA-Zà-ÿÀ-ß])di (mie|tue|sue|nostre|vostre)([.,;:!?]|$)
?1delle ?2?3
(^|[^a-zA-Zà-ÿÀ-ß'])(Loro|loro) sono ((quasi|già) )?fatt(o|a|i|e)( (adesso|ora))?([.!?]|$)
?1?2 hanno ?3finito?6?8
^Sono ((quasi|già) )?fatt(o|a)( (adesso|ora))?([.!?]|$)
Ho ?1finito?4?6
(^|[^a-zA-Zà-ÿÀ-ß'])sono ((quasi|già) )?fatt(o|a)( (adesso|ora))?([.!?]|$)
?1ho ?2finito?5?7
^Sei ((quasi|già) )?fatt(o|a)( (adesso|ora))?([.!?]|$)
Hai ?1finito?4?6
(^|[^a-zA-Zà-ÿÀ-ß'])sei ((quasi|già) )?fatt(o|a)( (adesso|ora))?([.!?]|$)
?1hai ?2finito?5?7
^Siamo ((quasi|già) )?fatt(i|e)( (adesso|ora))?([.!?]|$)
Abbiamo ?1finito?4?6
(^|[^a-zA-Zà-ÿÀ-ß'])siamo ((quasi|già) )?fatt(i|e)( (adesso|ora))?([.!?]|$)
?1abbiamo ?2finito?5?7
^Siete ((quasi|già) )?fatt(i|e)( (adesso|ora))?([.!?]|$)
Avete ?1finito?4?6
(^|[^a-zA-Zà-ÿÀ-ß'])siete ((quasi|già) )?fatt(i|e)( (adesso|ora))?([.!?]|$)
?1avete ?2finito?5?7
^Sono ((quasi|già) )?fatt(i|e)( (adesso|ora))?([.!?]|$)
Hanno ?1finito?4?6
(^|[^a-zA-Zà-ÿÀ-ß'])sono ((quasi|già) )?fatt(i|e)( (adesso|ora))?([.!?]|$)
?1hanno ?2finito?5?7
(^|[^a-zA-Zà-ÿÀ-ß'])tale (un|una|uno) 
?1?2 tale 
(^|[^a-zA-Zà-ÿÀ-ß'])tale un'
?1una tale 
^Tale un 
Un tale 
^Tale una 
Una tale 
^Tale uno 
Uno tale 
^Tale un'
Una tale 
(^|[^a-zA-Zà-ÿÀ-ß'])(l'|il |lo |la )(ancora un po'|un po')
?1?3
(^|[^a-zA-Zà-ÿÀ-ß'])(provat[oaie]|provare|provo|provi|provano|proviamo|provando|provavo|provava|provai|provò|proverò|proverai|proverà) di non 
?1?2 a non 
^(Prova|Provate|Proviamo|Proverò|Proveremo) di non 
?1 a non 
^Mi è piaciuto lui([.,;:!?]|$)
Lui mi è piaciuto?1
^Mi è piaciuto lei([.,;:!?]|$)
Lei mi è piaciuta?1
^Mi è piaciuto loro([.,;:!?]|$)
Mi sono piaciuti?1
^Ti è piaciuto lui([.,;:!?]|$)
Lui ti è piaciuto?1
^Ti è piaciuto lei([.,;:!?]|$)
Lei ti è piaciuta?1
^Ti è piaciuto loro([.,;:!?]|$)
Ti sono piaciuti?1
^Gli è piaciuto lui([.,;:!?]|$)
Lui gli è piaciuto?1
^Gli è piaciuto lei([.,;:!?]|$)
Lei gli è piaciuta?1
^Gli è piaciuto loro([.,;:!?]|$)
Gli sono piaciuti?1
^Le è piaciuto lui([.,;:!?]|$)
Lui le è piaciuto?1
^Le è piaciuto lei([.,;:!?]|$)
Lei le è piaciuta?1
^Le è piaciuto loro([.,;:!?]|$)
Le sono piaciuti?1
^Ci è piaciuto lui([.,;:!?]|$)
Lui ci è piaciuto?1
^Ci è piaciuto lei([.,;:!?]|$)
Lei ci è piaciuta?1
^Ci è piaciuto loro([.,;:!?]|$)
Ci sono piaciuti?1
^Vi è piaciuto lui([.,;:!?]|$)
Lui vi è piaciuto?1
^Vi è piaciuto lei([.,;:!?]|$)
Lei vi è piaciuta?1
^Vi è piaciuto loro([.,;:!?]|$)
Vi sono piaciuti?1
^Mi (piace|piaceva) l(ui|ei)([.,;:!?]|$)
L?2 mi ?1?3
^Ti (piace|piaceva) l(ui|ei)([.,;:!?]|$)
L?2 ti ?1?3
^Gli (piace|piaceva) l(ui|ei)([.,;:!?]|$)
L?2 gli ?1?3
^Le (piace|piaceva) l(ui|ei)([.,;:!?]|$)
L?2 le ?1?3
^Ci (piace|piaceva) l(ui|ei)([.,;:!?]|$)
L?2 ci ?1?3
^Vi (piace|piaceva) l(ui|ei)([.,;:!?]|$)
L?2 vi ?1?3
^Non (mi|ti|gli|le|ci|vi) (piace|piaceva) l(ui|ei)([.,;:!?]|$)
L?3 non ?1 ?2?4
(^|[^a-zA-Zà-ÿÀ-ß])non (mi|ti|gli|le|ci|vi) (piace|piaceva) (lui|lei)([.,;:!?]|$)
?1?4 non ?2 ?3?5
(^|[^a-zA-Zà-ÿÀ-ß])(mi|ti|gli|le|ci|vi) (piace|piaceva) (lui|lei)([.,;:!?]|$)
?1?4 ?2 ?3?5
(^|[^a-zA-Zà-ÿÀ-ß])([Mm]i|[Tt]i|[Gg]li|[Ll]e|[Cc]i|[Vv]i) piace loro([.,;:!?]|$)
?1?2 piacciono?3
(^|[^a-zA-Zà-ÿÀ-ß])([Mm]i|[Tt]i|[Gg]li|[Ll]e|[Cc]i|[Vv]i) piaceva loro([.,;:!?]|$)
?1?2 piacevano?3
(^|[^a-zA-Zà-ÿÀ-ß])([a-zA-Zà-ÿÀ-ß]+[aei]r)e gli( (un|una|uno|il|lo|la|i|gli|le|questo|questa|questi|queste|quel|quella|quello|quei|qualcosa|niente|nulla|tutto|del|della|dei|degli|delle|mio|mia|suo|sua|tuo|tua|nostro|nostra|che)[^a-zA-Zà-ÿÀ-ß]| un'| l'|[.,;:!?]|$)
?1?2gli?3
^([A-Z][a-zA-Zà-ÿÀ-ß]*[aeiou]) gli( (un|una|uno|il|lo|la|i|gli|le|questo|questa|questi|queste|quel|quella|quello|quei|qualcosa|niente|nulla|tutto|del|della|dei|degli|delle|mio|mia|suo|sua|tuo|tua|nostro|nostra|che)[^a-zA-Zà-ÿÀ-ß]| un'| l'|[.,;:!?]|$)
?1gli?2
(^|[^a-zA-Zà-ÿÀ-ß])([Pp]er favore,? )([a-zA-Zà-ÿÀ-ß]+[aei]) ti([.,;:!?]|$)
?1?2?3ti?4
(^|[^a-zA-Zà-ÿÀ-ß])([Pp]er favore,? non [a-zA-Zà-ÿÀ-ß]+[aei]r)si([.,;:!?]|$)
?1?2ti?3
^([¡¿]?)Già ho 
?1Ho già 
^([¡¿]?)Già hai 
?1Hai già 
^([¡¿]?)Già ha 
?1Ha già 
^([¡¿]?)Già abbiamo 
?1Abbiamo già 
^([¡¿]?)Già avete 
?1Avete già 
^([¡¿]?)Già hanno 
?1Hanno già 
^([¡¿]?)Già sono 
?1Sono già 
^([¡¿]?)Già sei 
?1Sei già 
^([¡¿]?)Già è 
?1È già 
^([¡¿]?)Già siamo 
?1Siamo già 
^([¡¿]?)Già siete 
?1Siete già 
^([¡¿]?)Già so 
?1So già 
^([¡¿]?)Già sai 
?1Sai già 
^([¡¿]?)Già sa 
?1Sa già 
^([¡¿]?)Già sappiamo 
?1Sappiamo già 
^([¡¿]?)Già sapete 
?1Sapete già 
^([¡¿]?)Già sanno 
?1Sanno già 
(^|[^a-zA-Zà-ÿÀ-ß])([Pp]osso|[Pp]uoi|[Pp]uò|[Pp]ossiamo|[Pp]otete|[Pp]ossono|[Pp]otrei|[Pp]otresti|[Pp]otrebbe|[Pp]otevo|[Pp]oteva|[Vv]oglio|[Vv]uoi|[Vv]uole|[Vv]ogliamo|[Vv]olete|[Vv]ogliono|[Vv]orrei|[Vv]orresti|[Vv]olevo|[Vv]oleva|[Dd]evo|[Dd]evi|[Dd]eve|[Dd]obbiamo|[Dd]ovete|[Dd]evono|[Dd]ovrei|[Dd]ovresti|[Dd]ovrebbe|[Vv]ado a|[Vv]ai a|[Vv]a a|[Aa]ndiamo a|[Aa]ndate a|[Vv]anno a) (lo|la|li|le|mi|ti|ci|vi|gli|ne) ([a-zA-Zà-ÿÀ-ß]+[aeio]r)e([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?4?3?5
(^|[.!?] |^[«"] ?)Mio ([a-zà-ÿ])
?1§mio ?2
(^|[.!?] |^[«"] ?)Tuo ([a-zà-ÿ])
?1§tuo ?2
(^|[.!?] |^[«"] ?)Suo ([a-zà-ÿ])
?1§suo ?2
(^|[.!?] |^[«"] ?)Nostro ([a-zà-ÿ])
?1§nostro ?2
(^|[.!?] |^[«"] ?)Vostro ([a-zà-ÿ])
?1§vostro ?2
(^|[.!?] |^[«"] ?)Mia ([a-zà-ÿ])
?1§mia ?2
(^|[.!?] |^[«"] ?)Tua ([a-zà-ÿ])
?1§tua ?2
(^|[.!?] |^[«"] ?)Sua ([a-zà-ÿ])
?1§sua ?2
(^|[.!?] |^[«"] ?)Nostra ([a-zà-ÿ])
?1§nostra ?2
(^|[.!?] |^[«"] ?)Vostra ([a-zà-ÿ])
?1§vostra ?2
(^|[.!?] |^[«"] ?)Miei ([a-zà-ÿ])
?1§miei ?2
(^|[.!?] |^[«"] ?)Tuoi ([a-zà-ÿ])
?1§tuoi ?2
(^|[.!?] |^[«"] ?)Suoi ([a-zà-ÿ])
?1§suoi ?2
(^|[.!?] |^[«"] ?)Nostri ([a-zà-ÿ])
?1§nostri ?2
(^|[.!?] |^[«"] ?)Vostri ([a-zà-ÿ])
?1§vostri ?2
(^|[.!?] |^[«"] ?)Mie ([a-zà-ÿ])
?1§mie ?2
(^|[.!?] |^[«"] ?)Tue ([a-zà-ÿ])
?1§tue ?2
(^|[.!?] |^[«"] ?)Sue ([a-zà-ÿ])
?1§sue ?2
(^|[.!?] |^[«"] ?)Nostre ([a-zà-ÿ])
?1§nostre ?2
(^|[.!?] |^[«"] ?)Vostre ([a-zà-ÿ])
?1§vostre ?2
(^|[^a-zA-Zà-ÿÀ-ß'])(mio|tuo|suo|nostro|vostro|mia|tua|sua|nostra|vostra) (padre|madre|fratello|sorella|figlio|figlia|marito|moglie|zio|zia|nonno|nonna|cugino|cugina|nipote|suocero|suocera|cognato|cognata|papà|mamma)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2¦?3?4
(^|[^a-zA-Zà-ÿÀ-ß'])(mio|tuo|suo|nostro|vostro|mia|tua|sua|nostra|vostra|miei|tuoi|suoi|nostri|vostri|mie|tue|sue|nostre|vostre) ([a-zà-ÿ])
?1¤?2 ?3
(^|[^a-zA-Zà-ÿÀ-ß'])(il|lo|la|i|gli|le|un|uno|una|del|dello|della|dei|degli|delle|al|allo|alla|ai|agli|alle|nel|nello|nella|nei|negli|nelle|dal|dallo|dalla|dai|dagli|dalle|sul|sullo|sulla|sui|sugli|sulle|questo|questa|questi|queste|quel|quello|quella|quei|quegli|quelle|Il|Lo|La|I|Gli|Le|Un|Uno|Una|Questo|Questa|Questi|Queste) ¤
?1?2 
¤(mio|tuo|suo|nostro|vostro)([^a-zA-Zà-ÿÀ-ß])
il ?1?2
¤(miei|tuoi|suoi|nostri|vostri)([^a-zA-Zà-ÿÀ-ß])
i ?1?2
¤(mia|tua|sua|nostra|vostra)([^a-zA-Zà-ÿÀ-ß])
la ?1?2
¤(mie|tue|sue|nostre|vostre)([^a-zA-Zà-ÿÀ-ß])
le ?1?2
¦
 
§il
Il
§la
La
§i
I
§le
Le
§mi
Mi
§tu
Tu
§su
Su
§no
No
§vo
Vo
(^|[^a-zA-Zà-ÿÀ-ß])davanti ([a-zà-ÿ0-9]+|un') ?(anni|anno|mesi|mese|settimane|settimana|giorni|giorno|ore|ora|minuti|minuto|secoli|secolo)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?3 fa?4
(^|[^a-zA-Zà-ÿÀ-ß])davanti (il|lo|la|i|gli|le)([^a-zA-Zà-ÿÀ-ß])
?1davanti a ?2?3
(^|[^a-zA-Zà-ÿÀ-ß])davanti l'
?1davanti a l'
(^|[^a-zA-Zà-ÿÀ-ß])il (s[bcdfghjklmnpqrtvwz]|z|gn|ps|x|S[bcdfghjklmnpqrtvwz]|Z|Gn|Ps)
?1lo ?2
(^|[^a-zA-Zà-ÿÀ-ß])Il (s[bcdfghjklmnpqrtvwz]|z|gn|ps|x|S[bcdfghjklmnpqrtvwz]|Z|Gn|Ps)
?1Lo ?2
(^|[^a-zA-Zà-ÿÀ-ß])i ([aeiouàèéìòùAEIOU]|s[bcdfghjklmnpqrtvwz]|z|gn|ps|x|S[bcdfghjklmnpqrtvwz]|Z|Gn|Ps)
?1gli ?2
(^|[^a-zA-Zà-ÿÀ-ß])I ([aeiouàèéìòùAEIOU]|s[bcdfghjklmnpqrtvwz]|z|gn|ps|x|S[bcdfghjklmnpqrtvwz]|Z|Gn|Ps)
?1Gli ?2
(^|[^a-zA-Zà-ÿÀ-ß])dei ([aeiouàèéìòùAEIOU]|s[bcdfghjklmnpqrtvwz]|z|gn|ps|x|S[bcdfghjklmnpqrtvwz]|Z|Gn|Ps)
?1degli ?2
(^|[^a-zA-Zà-ÿÀ-ß])un (s[bcdfghjklmnpqrtvwz]|z|gn|ps|x|S[bcdfghjklmnpqrtvwz]|Z|Gn|Ps)
?1uno ?2
(^|[^a-zA-Zà-ÿÀ-ß])Un (s[bcdfghjklmnpqrtvwz]|z|gn|ps|x|S[bcdfghjklmnpqrtvwz]|Z|Gn|Ps)
?1Uno ?2
(^|[^a-zA-Zà-ÿÀ-ß])([Ll])a (ho|hai|ha|abbiamo|avete|hanno|avevo|avevi|aveva|avevamo|avevate|avevano|avrei|avresti|avrebbe|avremmo|avreste|avrebbero|avrò|avrai|avrà|avremo|avrete|avranno) ((mai|già|sempre|ancora|appena|finalmente) )?([a-zà-ÿ]+)(at|ut|it|ist|tt|ss|st|rt|nt|s)o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2a ?3 ?4?6?7a?8
(^|[^a-zA-Zà-ÿÀ-ß])([Ll])i (ho|hai|ha|abbiamo|avete|hanno|avevo|avevi|aveva|avevamo|avevate|avevano|avrei|avresti|avrebbe|avremmo|avreste|avrebbero|avrò|avrai|avrà|avremo|avrete|avranno) ((mai|già|sempre|ancora|appena|finalmente) )?([a-zà-ÿ]+)(at|ut|it|ist|tt|ss|st|rt|nt|s)o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2i ?3 ?4?6?7i?8
(^|[^a-zA-Zà-ÿÀ-ß])([Qq]uest|[Qq]uell)o (è|era|sarà) (la|una|mia|tua|sua|nostra|vostra)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2a ?3 ?4?5
(^|[^a-zA-Zà-ÿÀ-ß])([Qq]uest|[Qq]uell)i (sono|erano|saranno) (le|mie|tue|sue|nostre|vostre)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2e ?3 ?4?5
^Inglese ([a-zà-ÿ])
L'inglese ?1
^Italiano ([a-zà-ÿ])
L'italiano ?1
^Arabo ([a-zà-ÿ])
L'arabo ?1
^Olandese ([a-zà-ÿ])
L'olandese ?1
^Esperanto ([a-zà-ÿ])
L'esperanto ?1
^Francese ([a-zà-ÿ])
Il francese ?1
^Tedesco ([a-zà-ÿ])
Il tedesco ?1
^Giapponese ([a-zà-ÿ])
Il giapponese ?1
^Cinese ([a-zà-ÿ])
Il cinese ?1
^Russo ([a-zà-ÿ])
Il russo ?1
^Persiano ([a-zà-ÿ])
Il persiano ?1
^Latino ([a-zà-ÿ])
Il latino ?1
^Greco ([a-zà-ÿ])
Il greco ?1
^Portoghese ([a-zà-ÿ])
Il portoghese ?1
^Coreano ([a-zà-ÿ])
Il coreano ?1
^Polacco ([a-zà-ÿ])
Il polacco ?1
^Turco ([a-zà-ÿ])
Il turco ?1
^Spagnolo ([a-zà-ÿ])
Lo spagnolo ?1
^Svedese ([a-zà-ÿ])
Lo svedese ?1
(^|[^a-zA-Zà-ÿÀ-ß])(piace|piaceva|amo|ami|ama|amiamo|amano|adoro|adora|odio|odia|odiano|Amo|Ami|Ama|Amiamo|Adoro|Odio) (inglese|italiano|arabo|olandese|esperanto)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 l'?3?4
(^|[^a-zA-Zà-ÿÀ-ß])(piace|piaceva|amo|ami|ama|amiamo|amano|adoro|adora|odio|odia|odiano|Amo|Ami|Ama|Amiamo|Adoro|Odio) (francese|tedesco|giapponese|cinese|russo|persiano|latino|greco|portoghese|coreano|polacco|turco)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 il ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])(piace|piaceva|amo|ami|ama|amiamo|amano|adoro|adora|odio|odia|odiano|Amo|Ami|Ama|Amiamo|Adoro|Odio) (spagnolo|svedese)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 lo ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([Cc]he) che([^a-zA-Zà-ÿÀ-ß]|$)
?1?2?3
^(Da|Di|Fa|Sta|Va) (lo|la|li|le) (a|al|alla|allo|all'|ai|alle|agli|in|nel|nella|nello|su|sul|sulla|sullo|per|con|da|dal|dalla|dallo|di|del|della|dello|sotto|dentro|fuori)([^a-zA-Zà-ÿÀ-ß]|$)
?1l?2 ?3?4
^([A-Z][a-zA-Zà-ÿÀ-ß]*[aeiou]) (lo|la|li|le) (a|al|alla|allo|all'|ai|alle|agli|in|nel|nella|nello|su|sul|sulla|sullo|per|con|da|dal|dalla|dallo|di|del|della|dello|sotto|dentro|fuori)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([a-zA-Zà-ÿÀ-ß]+[aei]r)e (lo|la|li|le) (a|al|alla|allo|all'|ai|alle|agli|in|nel|nella|nello|su|sul|sulla|sullo|per|con|da|dal|dalla|dallo|di|del|della|dello|sotto|dentro|fuori)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2?3 ?4?5
(^|[^a-zA-Zà-ÿÀ-ß])([lL])[oa] ([aeiouàèéìòùAEIOUh])
?1?2'?3
(^|[^a-zA-Zà-ÿÀ-ß])([gG]liel)[oa] ([aeiouàèéìòùAEIOUh])
?1?2'?3
(^|[^a-zA-Zà-ÿÀ-ß])(L)[OA] ([AEIOUÀÈÉÌÒÙH])
?1?2'?3
(^|[^a-zA-Zà-ÿÀ-ß])IL ([AEIOUÀÈÉÌÒÙH])
?1L'?2
(^|[^a-zA-Zà-ÿÀ-ß])Il ([aeiouàèéìòùAEIOUh])
?1L'?2
(^|[^a-zA-Zà-ÿÀ-ß])il ([aeiouàèéìòùAEIOUh])
?1l'?2
(^|[^a-zA-Zà-ÿÀ-ß])di il([^a-zA-Zà-ÿÀ-ß]|$)
?1del?2
(^|[^a-zA-Zà-ÿÀ-ß])di lo([^a-zA-Zà-ÿÀ-ß]|$)
?1dello?2
(^|[^a-zA-Zà-ÿÀ-ß])di la([^a-zA-Zà-ÿÀ-ß]|$)
?1della?2
(^|[^a-zA-Zà-ÿÀ-ß])di i([^a-zA-Zà-ÿÀ-ß]|$)
?1dei?2
(^|[^a-zA-Zà-ÿÀ-ß])di gli([^a-zA-Zà-ÿÀ-ß]|$)
?1degli?2
(^|[^a-zA-Zà-ÿÀ-ß])di le([^a-zA-Zà-ÿÀ-ß]|$)
?1delle?2
(^|[^a-zA-Zà-ÿÀ-ß])di l'
?1dell'
(^|[^a-zA-Zà-ÿÀ-ß])a il([^a-zA-Zà-ÿÀ-ß]|$)
?1al?2
(^|[^a-zA-Zà-ÿÀ-ß])a lo([^a-zA-Zà-ÿÀ-ß]|$)
?1allo?2
(^|[^a-zA-Zà-ÿÀ-ß])a la([^a-zA-Zà-ÿÀ-ß]|$)
?1alla?2
(^|[^a-zA-Zà-ÿÀ-ß])a i([^a-zA-Zà-ÿÀ-ß]|$)
?1ai?2
(^|[^a-zA-Zà-ÿÀ-ß])a gli([^a-zA-Zà-ÿÀ-ß]|$)
?1agli?2
(^|[^a-zA-Zà-ÿÀ-ß])a le([^a-zA-Zà-ÿÀ-ß]|$)
?1alle?2
(^|[^a-zA-Zà-ÿÀ-ß])a l'
?1all'
(^|[^a-zA-Zà-ÿÀ-ß])da il([^a-zA-Zà-ÿÀ-ß]|$)
?1dal?2
(^|[^a-zA-Zà-ÿÀ-ß])da lo([^a-zA-Zà-ÿÀ-ß]|$)
?1dallo?2
(^|[^a-zA-Zà-ÿÀ-ß])da la([^a-zA-Zà-ÿÀ-ß]|$)
?1dalla?2
(^|[^a-zA-Zà-ÿÀ-ß])da i([^a-zA-Zà-ÿÀ-ß]|$)
?1dai?2
(^|[^a-zA-Zà-ÿÀ-ß])da gli([^a-zA-Zà-ÿÀ-ß]|$)
?1dagli?2
(^|[^a-zA-Zà-ÿÀ-ß])da le([^a-zA-Zà-ÿÀ-ß]|$)
?1dalle?2
(^|[^a-zA-Zà-ÿÀ-ß])da l'
?1dall'
(^|[^a-zA-Zà-ÿÀ-ß])in il([^a-zA-Zà-ÿÀ-ß]|$)
?1nel?2
(^|[^a-zA-Zà-ÿÀ-ß])in lo([^a-zA-Zà-ÿÀ-ß]|$)
?1nello?2
(^|[^a-zA-Zà-ÿÀ-ß])in la([^a-zA-Zà-ÿÀ-ß]|$)
?1nella?2
(^|[^a-zA-Zà-ÿÀ-ß])in i([^a-zA-Zà-ÿÀ-ß]|$)
?1nei?2
(^|[^a-zA-Zà-ÿÀ-ß])in gli([^a-zA-Zà-ÿÀ-ß]|$)
?1negli?2
(^|[^a-zA-Zà-ÿÀ-ß])in le([^a-zA-Zà-ÿÀ-ß]|$)
?1nelle?2
(^|[^a-zA-Zà-ÿÀ-ß])in l'
?1nell'
(^|[^a-zA-Zà-ÿÀ-ß])su il([^a-zA-Zà-ÿÀ-ß]|$)
?1sul?2
(^|[^a-zA-Zà-ÿÀ-ß])su lo([^a-zA-Zà-ÿÀ-ß]|$)
?1sullo?2
(^|[^a-zA-Zà-ÿÀ-ß])su la([^a-zA-Zà-ÿÀ-ß]|$)
?1sulla?2
(^|[^a-zA-Zà-ÿÀ-ß])su i([^a-zA-Zà-ÿÀ-ß]|$)
?1sui?2
(^|[^a-zA-Zà-ÿÀ-ß])su gli([^a-zA-Zà-ÿÀ-ß]|$)
?1sugli?2
(^|[^a-zA-Zà-ÿÀ-ß])su le([^a-zA-Zà-ÿÀ-ß]|$)
?1sulle?2
(^|[^a-zA-Zà-ÿÀ-ß])su l'
?1sull'
([a-zA-ZÀ-ÖØ-öø-ÿ]) (me|te|ce|ve|se) (lo|la|li|le|ne) ([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeio]r)e([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1 ?4?2?3?5
([a-zA-ZÀ-ÖØ-öø-ÿ]) glie(lo|la|li|le|ne) ([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeio]r)e([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1 ?3glie?2?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeio]r)e (me|te|ce|ve|se) (lo|la|li|le|ne)([.,;:!?]|$)
?1?2?3?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeio]r)e (me|te|ce|ve|se) (lo|la|li|le|ne) (con|a|per|in|da|di|su|domani|oggi|adesso|ora|qui|lì|là|subito|ancora|più|mai|sempre|bene|male|presto|stasera|insieme|dopo|prima|fuori|dentro)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?3?4 ?5?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeio]r)e glie(lo|la|li|le|ne)([.,;:!?]|$)
?1?2glie?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeio]r)e glie(lo|la|li|le|ne) (con|a|per|in|da|di|su|domani|oggi|adesso|ora|qui|lì|là|subito|ancora|più|mai|sempre|bene|male|presto|stasera|insieme|dopo|prima|fuori|dentro)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2glie?3 ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeio]r)e (mi|ti|ci|vi|lo|la|li|le|gli|si|ne)([.,;:!?]|$)
?1?2?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeio]r)e (mi|ti|ci|vi|lo|la|li|le|gli|si|ne) (con|a|per|in|da|di|su|domani|oggi|adesso|ora|qui|lì|là|subito|ancora|più|mai|sempre|bene|male|presto|stasera|insieme|dopo|prima|fuori|dentro)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?3 ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeio]r)e (lo|la|li|le|ne) (m|t|c|v|s)i([.,;:!?]|$)
?1?2?4e?3?5
^(Da|Di|Fa|Sta|Va) (lo|la|li|le|ne) ([mtcv])i([.,;:!?]|$)
?1?3?3e?2?4
^(Da|Di|Fa|Sta|Va) (lo|la|li|le|ne) si([.,;:!?]|$)
?1glie?2?3
^(Da|Di|Fa|Sta|Va) ([mtcvln])([ioae])([.,;:!?]|$)
?1?2?2?3?4
^(Da|Di|Fa|Sta|Va) ([mtcv])i ([a-zà-öø-ÿ])
?1?2?2i ?3
^([A-ZÀ-Ö][a-zA-ZÀ-ÖØ-öø-ÿ]+[aei]) (lo|la|li|le|ne) ([mtcv])i([.,;:!?]|$)
?1?3e?2?4
^([A-ZÀ-Ö][a-zA-ZÀ-ÖØ-öø-ÿ]+[aei]) (lo|la|li|le|ne) si([.,;:!?]|$)
?1glie?2?3
^([A-ZÀ-Ö][a-zA-ZÀ-ÖØ-öø-ÿ]+[aei]) (mi|ti|ci|lo|la|li|le|ne)([.,;:!?]|$)
?1?2?3
^([A-ZÀ-Ö][a-zA-ZÀ-ÖØ-öø-ÿ]+[aei]) (mi|ti|ci|lo|la|li|le|ne) (con|a|per|in|da|di|su|domani|oggi|adesso|ora|qui|lì|là|subito|ancora|più|mai|sempre|bene|male|presto|stasera|insieme|dopo|prima|fuori|dentro)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?3?4
^([A-ZÀ-Ö][a-zA-ZÀ-ÖØ-öø-ÿ]+[aei]) (mi|ti|ci|vi) (il|lo|la|i|gli|le|un|uno|una) 
?1?2 ?3 
(^|[^a-zA-Zà-ÿÀ-ß])([aA]) (a[a-zà-ÿ]|A[a-zà-ÿ])
?1?2d ?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])ove è
?1?2ov'è
(^|[^a-zA-Zà-ÿÀ-ß])Di il([^a-zA-Zà-ÿÀ-ß]|$)
?1Del?2
(^|[^a-zA-Zà-ÿÀ-ß])Di lo([^a-zA-Zà-ÿÀ-ß]|$)
?1Dello?2
(^|[^a-zA-Zà-ÿÀ-ß])Di la([^a-zA-Zà-ÿÀ-ß]|$)
?1Della?2
(^|[^a-zA-Zà-ÿÀ-ß])Di i([^a-zA-Zà-ÿÀ-ß]|$)
?1Dei?2
(^|[^a-zA-Zà-ÿÀ-ß])Di gli([^a-zA-Zà-ÿÀ-ß]|$)
?1Degli?2
(^|[^a-zA-Zà-ÿÀ-ß])Di le([^a-zA-Zà-ÿÀ-ß]|$)
?1Delle?2
(^|[^a-zA-Zà-ÿÀ-ß])Di l'
?1Dell'
(^|[^a-zA-Zà-ÿÀ-ß])A il([^a-zA-Zà-ÿÀ-ß]|$)
?1Al?2
(^|[^a-zA-Zà-ÿÀ-ß])A lo([^a-zA-Zà-ÿÀ-ß]|$)
?1Allo?2
(^|[^a-zA-Zà-ÿÀ-ß])A la([^a-zA-Zà-ÿÀ-ß]|$)
?1Alla?2
(^|[^a-zA-Zà-ÿÀ-ß])A i([^a-zA-Zà-ÿÀ-ß]|$)
?1Ai?2
(^|[^a-zA-Zà-ÿÀ-ß])A gli([^a-zA-Zà-ÿÀ-ß]|$)
?1Agli?2
(^|[^a-zA-Zà-ÿÀ-ß])A le([^a-zA-Zà-ÿÀ-ß]|$)
?1Alle?2
(^|[^a-zA-Zà-ÿÀ-ß])A l'
?1All'
(^|[^a-zA-Zà-ÿÀ-ß])Da il([^a-zA-Zà-ÿÀ-ß]|$)
?1Dal?2
(^|[^a-zA-Zà-ÿÀ-ß])Da lo([^a-zA-Zà-ÿÀ-ß]|$)
?1Dallo?2
(^|[^a-zA-Zà-ÿÀ-ß])Da la([^a-zA-Zà-ÿÀ-ß]|$)
?1Dalla?2
(^|[^a-zA-Zà-ÿÀ-ß])Da i([^a-zA-Zà-ÿÀ-ß]|$)
?1Dai?2
(^|[^a-zA-Zà-ÿÀ-ß])Da gli([^a-zA-Zà-ÿÀ-ß]|$)
?1Dagli?2
(^|[^a-zA-Zà-ÿÀ-ß])Da le([^a-zA-Zà-ÿÀ-ß]|$)
?1Dalle?2
(^|[^a-zA-Zà-ÿÀ-ß])Da l'
?1Dall'
(^|[^a-zA-Zà-ÿÀ-ß])In il([^a-zA-Zà-ÿÀ-ß]|$)
?1Nel?2
(^|[^a-zA-Zà-ÿÀ-ß])In lo([^a-zA-Zà-ÿÀ-ß]|$)
?1Nello?2
(^|[^a-zA-Zà-ÿÀ-ß])In la([^a-zA-Zà-ÿÀ-ß]|$)
?1Nella?2
(^|[^a-zA-Zà-ÿÀ-ß])In i([^a-zA-Zà-ÿÀ-ß]|$)
?1Nei?2
(^|[^a-zA-Zà-ÿÀ-ß])In gli([^a-zA-Zà-ÿÀ-ß]|$)
?1Negli?2
(^|[^a-zA-Zà-ÿÀ-ß])In le([^a-zA-Zà-ÿÀ-ß]|$)
?1Nelle?2
(^|[^a-zA-Zà-ÿÀ-ß])In l'
?1Nell'
(^|[^a-zA-Zà-ÿÀ-ß])Su il([^a-zA-Zà-ÿÀ-ß]|$)
?1Sul?2
(^|[^a-zA-Zà-ÿÀ-ß])Su lo([^a-zA-Zà-ÿÀ-ß]|$)
?1Sullo?2
(^|[^a-zA-Zà-ÿÀ-ß])Su la([^a-zA-Zà-ÿÀ-ß]|$)
?1Sulla?2
(^|[^a-zA-Zà-ÿÀ-ß])Su i([^a-zA-Zà-ÿÀ-ß]|$)
?1Sui?2
(^|[^a-zA-Zà-ÿÀ-ß])Su gli([^a-zA-Zà-ÿÀ-ß]|$)
?1Sugli?2
(^|[^a-zA-Zà-ÿÀ-ß])Su le([^a-zA-Zà-ÿÀ-ß]|$)
?1Sulle?2
(^|[^a-zA-Zà-ÿÀ-ß])Su l'
?1Sull'
(^|[^a-zA-Zà-ÿÀ-ß'])una ([aeiouàèéìòùAEIOU][a-zA-Zà-ÿÀ-ß])
?1un'?2
(^|[^a-zA-Zà-ÿÀ-ß'])Una ([aeiouàèéìòùAEIOU][a-zA-Zà-ÿÀ-ß])
?1Un'?2
(^|[^a-zA-Zà-ÿÀ-ß])(al|nel) (gennaio|febbraio|marzo|aprile|maggio|giugno|luglio|agosto|settembre|ottobre|novembre|dicembre)([.,;:!?]|$| [^0-9])
?1a ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])(all'|nell')(aprile|agosto|ottobre)([.,;:!?]|$| [^0-9])
?1ad ?3?4
([^ ])  +([^ ])
?1 ?2
([a-zA-Zà-ÿÀ-ß]) ([?!.,;:])
?1?2
(^|[^a-zA-Zà-ÿÀ-ß])(siamo|Siamo|siete|Siete) ([a-zà-ÿ]+)(at|ut|it)o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?3?4i?5
(^|[^a-zA-Zà-ÿÀ-ß])(siamo|Siamo|siete|Siete) (già|appena|mai|sempre|ancora|finalmente) ([a-zà-ÿ]+)(at|ut|it)o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?3 ?4?5i?6
(^|[^a-zA-Zà-ÿÀ-ß])(siamo|Siamo|siete|Siete) (stato|stata) ([a-zà-ÿ]+)(at|ut|it)o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 stati ?4?5i?6
(^|[^a-zA-Zà-ÿÀ-ß])(a|ad) (Grecia|Germania|Italia|Spagna|Francia|Portogallo|Inghilterra|Austria|Svizzera|Europa|America|Africa|Asia|Australia|Russia|Cina|Giappone|India|Polonia|Olanda|Belgio|Svezia|Norvegia|Danimarca|Irlanda|Scozia|Canada|Messico|Brasile|Argentina|Ungheria|Croazia|Romania|Bulgaria|Finlandia|Egitto|Marocco|Sicilia|Sardegna|Toscana|Baviera)([^a-zA-Zà-ÿÀ-ß]|$)
?1in ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])(A|Ad) (Grecia|Germania|Italia|Spagna|Francia|Portogallo|Inghilterra|Austria|Svizzera|Europa|America|Africa|Asia|Australia|Russia|Cina|Giappone|India|Polonia|Olanda|Belgio|Svezia|Norvegia|Danimarca|Irlanda|Scozia|Canada|Messico|Brasile|Argentina|Ungheria|Croazia|Romania|Bulgaria|Finlandia|Egitto|Marocco|Sicilia|Sardegna|Toscana|Baviera)([^a-zA-Zà-ÿÀ-ß]|$)
?1In ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])in (Roma|Vienna|Napoli|Venezia|Firenze|Milano|Torino|Genova|Lisbona|Londra|Parigi|Lione|Siviglia|Monaco di Baviera|Colonia|Berlino|Madrid|Barcellona|Bruxelles|Praga|Varsavia|Mosca|Atene|Bologna|Verona|Palermo|Boston|Chicago|New York|Los Angeles|San Francisco|Tokyo|Osaka|Kyoto|Sydney|Toronto|Montreal|Amsterdam|Dublino|Edimburgo|Stoccolma|Oslo|Helsinki|Copenaghen|Budapest|Istanbul|Pechino|Shanghai|Seul|Bangkok|Singapore|Tel Aviv|Gerusalemme|Hollywood|Miami|Seattle|Ginevra|Zurigo|Francoforte|Amburgo|Vancouver|Melbourne)([^a-zA-Zà-ÿÀ-ß]|$)
?1a ?2?3
(^|[^a-zA-Zà-ÿÀ-ß])In (Roma|Vienna|Napoli|Venezia|Firenze|Milano|Torino|Genova|Lisbona|Londra|Parigi|Lione|Siviglia|Monaco di Baviera|Colonia|Berlino|Madrid|Barcellona|Bruxelles|Praga|Varsavia|Mosca|Atene|Bologna|Verona|Palermo|Boston|Chicago|New York|Los Angeles|San Francisco|Tokyo|Osaka|Kyoto|Sydney|Toronto|Montreal|Amsterdam|Dublino|Edimburgo|Stoccolma|Oslo|Helsinki|Copenaghen|Budapest|Istanbul|Pechino|Shanghai|Seul|Bangkok|Singapore|Tel Aviv|Gerusalemme|Hollywood|Miami|Seattle|Ginevra|Zurigo|Francoforte|Amburgo|Vancouver|Melbourne)([^a-zA-Zà-ÿÀ-ß]|$)
?1A ?2?3
(^|[^a-zA-Zà-ÿÀ-ß])di (Portogallo|Belgio|Giappone|Canada|Messico|Brasile|Marocco|Egitto)([^a-zA-Zà-ÿÀ-ß]|$)
?1del ?2?3
(^|[^a-zA-Zà-ÿÀ-ß])po' di ([aeiouàèéìòùAEIOU])
?1po' d'?2
(^|[^a-zA-Zà-ÿÀ-ß])(lontan[oaie]) di([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 da?3
(^|[^a-zA-Zà-ÿÀ-ß])(lontan[oaie]) del([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 dal?3
(^|[^a-zA-Zà-ÿÀ-ß])(lontan[oaie]) della([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 dalla?3
(^|[^a-zA-Zà-ÿÀ-ß])(lontan[oaie]) dello([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 dallo?3
(^|[^a-zA-Zà-ÿÀ-ß])(lontan[oaie]) dei([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 dai?3
(^|[^a-zA-Zà-ÿÀ-ß])(lontan[oaie]) degli([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 dagli?3
(^|[^a-zA-Zà-ÿÀ-ß])(lontan[oaie]) delle([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 dalle?3
(^|[^a-zA-Zà-ÿÀ-ß])(lontan[oaie]) dell'
?1?2 dall'
(^|[^a-zA-Zà-ÿÀ-ß])(si|Si) sono ([a-zà-ÿ]+)(at|ut|it|ist|att|ess|ort)o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 sono ?3?4i?5
(^|[^a-zA-Zà-ÿÀ-ß])(i|I|gli|Gli) ([a-zà-ÿ]+) sono ([a-zà-ÿ]+)(at|ut|it)o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?3 sono ?4?5i?6
(^|[^a-zA-Zà-ÿÀ-ß])(i|I|gli|Gli) ([a-zà-ÿ]+) ([a-zà-ÿ]+) sono ([a-zà-ÿ]+)(at|ut|it)o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?3 ?4 sono ?5?6i?7
(^|[^a-zA-Zà-ÿÀ-ß])(le|Le|mie|Mie|tue|Tue|sue|Sue|nostre|Nostre|vostre|Vostre) ((mie|tue|sue|nostre|vostre|loro) )?([a-zà-ÿ]+) (sono|erano) ([a-zà-ÿ]+)(at|ut|it|rt)[oi]([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?3?5 ?6 ?7?8e?9
(^|[^a-zA-Zà-ÿÀ-ß])(la|La|mia|Mia|tua|Tua|sua|Sua|nostra|Nostra|vostra|Vostra) ((mia|tua|sua|nostra|vostra|loro) )?([a-zà-ÿ]+) (è|era) ([a-zà-ÿ]+)(at|ut|it|rt)o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?3?5 ?6 ?7?8a?9
(^|[^a-zA-Zà-ÿÀ-ß])Si non ([a-zà-ÿ])
?1Non si ?2
(^|[^a-zA-Zà-ÿÀ-ß])si non ([a-zà-ÿ])
?1non si ?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])(ho|hai|ha|abbiamo|avete|hanno|sono|sei|è|siamo|siete|Ho|Hai|Ha|Abbiamo|Avete|Hanno|Sono|Sei|È|Siamo|Siete|avevo|aveva|avevamo|avevano|ero|era|eravamo|erano) ([a-zà-ÿ]+(at|ut|it|tt|st|ss|rt|ll|nt|s)[oaie]) (già|mai|sempre|ancora|appena)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?5 ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])niente quando([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1altro che?2
(^|[^a-zA-Zà-ÿÀ-ß])([Mm]i) ho ((mai|già|sempre|ancora|appena) )?([a-zà-ÿ]+(at|it|ut|st|tt|rt|s))o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 sono ?3?5o?7
(^|[^a-zA-Zà-ÿÀ-ß])([Tt]i) hai ((mai|già|sempre|ancora|appena) )?([a-zà-ÿ]+(at|it|ut|st|tt|rt|s))o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 sei ?3?5o?7
(^|[^a-zA-Zà-ÿÀ-ß])([Ss]i) ha ((mai|già|sempre|ancora|appena) )?([a-zà-ÿ]+(at|it|ut|st|tt|rt|s))o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 è ?3?5o?7
(^|[^a-zA-Zà-ÿÀ-ß])([Cc]i) abbiamo ((mai|già|sempre|ancora|appena) )?([a-zà-ÿ]+(at|it|ut|st|tt|rt|s))o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 siamo ?3?5i?7
(^|[^a-zA-Zà-ÿÀ-ß])([Vv]i) avete ((mai|già|sempre|ancora|appena) )?([a-zà-ÿ]+(at|it|ut|st|tt|rt|s))o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 siete ?3?5i?7
(^|[^a-zA-Zà-ÿÀ-ß])([Ss]i) hanno ((mai|già|sempre|ancora|appena) )?([a-zà-ÿ]+(at|it|ut|st|tt|rt|s))o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 sono ?3?5i?7
(^|[^a-zA-Zà-ÿÀ-ß])([Cc]i) siamo ((mai|già|sempre|ancora|appena) )?([a-zà-ÿ]+(at|it|ut|st|tt|rt|s))o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 siamo ?3?5i?7
(^|[^a-zA-Zà-ÿÀ-ß])([Vv]i) siete ((mai|già|sempre|ancora|appena) )?([a-zà-ÿ]+(at|it|ut|st|tt|rt|s))o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 siete ?3?5i?7
(^|[^a-zA-Zà-ÿÀ-ß])([Ss]i) sono ((mai|già|sempre|ancora|appena) )?([a-zà-ÿ]+(at|it|ut|st|tt|rt|s))o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 sono ?3?5i?7
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Dd]i|[Pp]er|[Ss]enza) ([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeio]r)e (mi|ti|ci|vi|si|ne) 
?1?2 ?3?4 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Pp]osso|[Pp]uoi|[Pp]uò|[Pp]ossiamo|[Pp]otete|[Pp]ossono|[Pp]otrei|[Pp]otresti|[Pp]otrebbe|[Pp]otevo|[Pp]oteva|[Vv]oglio|[Vv]uoi|[Vv]uole|[Vv]ogliamo|[Vv]olete|[Vv]ogliono|[Vv]orrei|[Vv]orresti|[Vv]olevo|[Vv]oleva|[Dd]evo|[Dd]evi|[Dd]eve|[Dd]obbiamo|[Dd]ovete|[Dd]evono|[Dd]ovrei|[Dd]ovresti|[Dd]ovrebbe|[Vv]ado a|[Vv]ai a|[Vv]a a|[Aa]ndiamo a|[Aa]ndate a|[Vv]anno a) ([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeio]r)e (mi|ti|ci|vi|si|ne) 
?1?2 ?3?4 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Ll]ei|[Ll]ei non|[Ll]ei non si|[Ll]ei si|[Ll]ei mi|[Ll]ei ti|[Ll]ei ci|[Ll]ei vi) è ([a-zà-ÿ]+)([aiu])to([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 è ?3?4ta?5
(^|[^a-zA-Zà-ÿÀ-ß])(stata) ([a-zà-ÿ]+)(at|ut|it|s|rt|ett|att|itt|ott)o([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?3?4a?5
(^|[^a-zA-Zà-ÿÀ-ß])(state) ([a-zà-ÿ]+)(at|ut|it|s|rt|ett|att|itt|ott)[oi]([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?3?4e?5
(^|[^a-zA-Zà-ÿÀ-ß])ha ((mai|già|sempre|ancora|appena|proprio|davvero) )?(costat|durat|piaciut|dispiaciut|bastat|sembrat)o([^a-zA-Zà-ÿÀ-ß]|$)
?1è ?2?4o?5
(^|[^a-zA-Zà-ÿÀ-ß])Ha ((mai|già|sempre|ancora|appena|proprio|davvero) )?(costat|durat|piaciut|dispiaciut|bastat|sembrat)o([^a-zA-Zà-ÿÀ-ß]|$)
?1È ?2?4o?5
(^|[^a-zA-Zà-ÿÀ-ß])hanno ((mai|già|sempre|ancora|appena|proprio|davvero) )?(costat|durat|piaciut|dispiaciut|bastat|sembrat)o([^a-zA-Zà-ÿÀ-ß]|$)
?1sono ?2?4i?5
(^|[^a-zA-Zà-ÿÀ-ß])Hanno ((mai|già|sempre|ancora|appena|proprio|davvero) )?(costat|durat|piaciut|dispiaciut|bastat|sembrat)o([^a-zA-Zà-ÿÀ-ß]|$)
?1Sono ?2?4i?5
(^|[^a-zA-Zà-ÿÀ-ß])aveva ((mai|già|sempre|ancora|appena|proprio|davvero) )?(costat|durat|piaciut|dispiaciut|bastat|sembrat)o([^a-zA-Zà-ÿÀ-ß]|$)
?1era ?2?4o?5
(^|[^a-zA-Zà-ÿÀ-ß])avevano ((mai|già|sempre|ancora|appena|proprio|davvero) )?(costat|durat|piaciut|dispiaciut|bastat|sembrat)o([^a-zA-Zà-ÿÀ-ß]|$)
?1erano ?2?4i?5
(^|[^a-zA-Zà-ÿÀ-ß])ho ((mai|già|sempre|ancora|appena|proprio|davvero) )?(costat|durat|piaciut|dispiaciut|bastat|sembrat)o([^a-zA-Zà-ÿÀ-ß]|$)
?1sono ?2?4o?5
(^|[^a-zA-Zà-ÿÀ-ß])Ho ((mai|già|sempre|ancora|appena|proprio|davvero) )?(costat|durat|piaciut|dispiaciut|bastat|sembrat)o([^a-zA-Zà-ÿÀ-ß]|$)
?1Sono ?2?4o?5
(^|[^a-zA-ZÀ-ÿ'])([Qq]uell)(o|i) (che|di|del|della|dei|degli|delle|è|era|sono|erano|non|in|a|al|alla|con|per|da|su|e|ed|o|ma|lì|là|qui|mi|ti|ci|vi|si|lo|la|li|le|gli|ne)([^a-zA-ZÀ-ÿ']|$)
?1?2?3¶ ?4?5
(^|[^a-zA-ZÀ-ÿ'])([Qq]uell)o ([aeiouhàèéìòù])
?1?2'?3
(^|[^a-zA-ZÀ-ÿ'])([Qq]uel)lo ([bcdfjklmnqrtvw]|g[^n]|p[^s]|s[aeiouàèéìòù])
?1?2 ?3
(^|[^a-zA-ZÀ-ÿ'])([Qq]ue)lli ([bcdfjklmnqrtvw]|g[^n]|p[^s]|s[aeiouàèéìòù])
?1?2i ?3
(^|[^a-zA-ZÀ-ÿ'])([Qq]ue)lli ([a-zà-ÿ])
?1?2gli ?3
¶ 
 
(^|[^a-zA-ZÀ-ÿ'])([Qq]ue)i ([aeiouhàèéìòù]|s[b-df-hj-np-tv-z]|z|gn|ps)
?1?2gli ?3
(^|[^a-zA-ZÀ-ÿ'])([Qq]uel) ([aeiouhàèéìòù])
?1?2l'?3
(^|[^a-zA-Zà-ÿÀ-ß])([Mm])i mi ([a-zà-ÿ])
?1?2i ?3
(^|[^a-zA-Zà-ÿÀ-ß])([Tt])i ti ([a-zà-ÿ])
?1?2i ?3
(^|[^a-zA-Zà-ÿÀ-ß])([Cc])i ci ([a-zà-ÿ])
?1?2i ?3
(^|[^a-zA-Zà-ÿÀ-ß])([Vv])i vi ([a-zà-ÿ])
?1?2i ?3
(^|[^a-zA-Zà-ÿÀ-ß])([Ss])i si ([a-zà-ÿ])
?1?2i ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])((voglio|Voglio|posso|Posso|devo|Devo|vado a|Vado a|ho bisogno di|Ho bisogno di|cerco di|Cerco di|preferisco|Preferisco|spero di|Spero di|provo a|Provo a|comincio a|Comincio a|smetto di|Smetto di|volevo|Volevo|potevo|Potevo|dovevo|Dovevo|vorrei|Vorrei|potrei|Potrei|dovrei|Dovrei)( non)? )([a-zA-ZÀ-ÖØ-öø-ÿ]+[aei]r)si([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?5mi?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])((vogliamo|Vogliamo|possiamo|Possiamo|dobbiamo|Dobbiamo|andiamo a|Andiamo a|abbiamo bisogno di|Abbiamo bisogno di|cerchiamo di|Cerchiamo di|preferiamo|Preferiamo|speriamo di|Speriamo di|proviamo a|Proviamo a|volevamo|Volevamo|potevamo|Potevamo|dovevamo|Dovevamo|vorremmo|Vorremmo|potremmo|Potremmo|dovremmo|Dovremmo)( non)? )([a-zA-ZÀ-ÖØ-öø-ÿ]+[aei]r)si([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?5ci?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])((vuoi|Vuoi|puoi|Puoi|devi|Devi|vai a|Vai a|hai bisogno di|Hai bisogno di|cerchi di|Cerchi di|preferisci|Preferisci|speri di|Speri di|provi a|Provi a|volevi|Volevi|potevi|Potevi|dovevi|Dovevi|vorresti|Vorresti|potresti|Potresti|dovresti|Dovresti)( non)? )([a-zA-ZÀ-ÖØ-öø-ÿ]+[aei]r)si([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?5ti?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])((volete|Volete|potete|Potete|dovete|Dovete|andate a|Andate a|avete bisogno di|Avete bisogno di)( non)? )([a-zA-ZÀ-ÖØ-öø-ÿ]+[aei]r)si([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?5vi?6
(^|[.!?] )Lascia (mi|ti|lo|la|li|le|ci|gli) 
?1Lascia?2 
(^|[^0-9])(:m) di (gennaio|febbraio|marzo|aprile|maggio|giugno|luglio|agosto|settembre|ottobre|novembre|dicembre) di (1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1?2 ?3 ?4?5
(^|[^0-9])(:m) di (gennaio|febbraio|marzo|aprile|maggio|giugno|luglio|agosto|settembre|ottobre|novembre|dicembre)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])su (gennaio|febbraio|marzo|aprile|maggio|giugno|luglio|agosto|settembre|ottobre|novembre|dicembre) (:m), (1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1il ?3 ?2 ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])su (gennaio|febbraio|marzo|aprile|maggio|giugno|luglio|agosto|settembre|ottobre|novembre|dicembre) (:m)([^0-9]|$)
?1il ?3 ?2?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(gennaio|febbraio|marzo|aprile|maggio|giugno|luglio|agosto|settembre|ottobre|novembre|dicembre) (:m), (1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1?3 ?2 ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])in (1[0-9][0-9][0-9]|20[0-9][0-9])([.,;:!?]|$)
?1nel ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])In (1[0-9][0-9][0-9]|20[0-9][0-9])([.,;:!?]|$)
?1Nel ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(al|il|Al|Il) (:m)\. (Gennaio|gennaio)
?1il ?3 gennaio
(^|[^0-9])(:m)\. (Gennaio|gennaio)
?1?2 gennaio
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(al|il|Al|Il) (:m)\. (Febbraio|febbraio)
?1il ?3 febbraio
(^|[^0-9])(:m)\. (Febbraio|febbraio)
?1?2 febbraio
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(al|il|Al|Il) (:m)\. (Marzo|marzo)
?1il ?3 marzo
(^|[^0-9])(:m)\. (Marzo|marzo)
?1?2 marzo
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(al|il|Al|Il) (:m)\. (Aprile|aprile)
?1il ?3 aprile
(^|[^0-9])(:m)\. (Aprile|aprile)
?1?2 aprile
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(al|il|Al|Il) (:m)\. (Maggio|maggio)
?1il ?3 maggio
(^|[^0-9])(:m)\. (Maggio|maggio)
?1?2 maggio
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(al|il|Al|Il) (:m)\. (Giugno|giugno)
?1il ?3 giugno
(^|[^0-9])(:m)\. (Giugno|giugno)
?1?2 giugno
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(al|il|Al|Il) (:m)\. (Luglio|luglio)
?1il ?3 luglio
(^|[^0-9])(:m)\. (Luglio|luglio)
?1?2 luglio
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(al|il|Al|Il) (:m)\. (Agosto|agosto)
?1il ?3 agosto
(^|[^0-9])(:m)\. (Agosto|agosto)
?1?2 agosto
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(al|il|Al|Il) (:m)\. (Settembre|settembre)
?1il ?3 settembre
(^|[^0-9])(:m)\. (Settembre|settembre)
?1?2 settembre
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(al|il|Al|Il) (:m)\. (Ottobre|ottobre)
?1il ?3 ottobre
(^|[^0-9])(:m)\. (Ottobre|ottobre)
?1?2 ottobre
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(al|il|Al|Il) (:m)\. (Novembre|novembre)
?1il ?3 novembre
(^|[^0-9])(:m)\. (Novembre|novembre)
?1?2 novembre
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(al|il|Al|Il) (:m)\. (Dicembre|dicembre)
?1il ?3 dicembre
(^|[^0-9])(:m)\. (Dicembre|dicembre)
?1?2 dicembre
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])su (:m) (gennaio|febbraio|marzo|aprile|maggio|giugno|luglio|agosto|settembre|ottobre|novembre|dicembre)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1il ?2 ?3?4
([a-zA-ZÀ-ÖØ-öø-ÿ])-(mi|ti|ci|vi|lo|la|li|le|gli|ne)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?3
(^|[^a-zA-Zà-ÿÀ-ß])([Nn]at[oaie]|[a-zA-Zà-ÿÀ-ß]+[aiu]t[oaie]) (1[0-9][0-9][0-9]|20[0-9][0-9])([.,;:!?]|$| a | in | e | da )
?1?2 nel ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])a cui (non )?(mi|ti|si|ci|vi) (fid[a-zA-ZÀ-ÖØ-öø-ÿ]*)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1di cui ?2?3 ?4?5
^((Il|La|Lo|L'|I|Gli|Le|Un|Una|Uno|Un'|Questo|Questa|Questi|Queste|Quel|Quella|Quei|Quelle)[^,]*) (che|a cui|di cui|con cui|in cui|per cui|da cui|su cui|il cui|la cui|i cui|le cui) ([^,]*), (è|sono|era|erano|sarà|saranno|ha|hanno|aveva|avevano|può|possono|deve|devono|vuole|vogliono|sta|stanno|fa|fanno|va|vanno|viene|vengono|abita|abitano|lavora|lavorano|costa|costano|sembra|sembrano|non) 
?1 ?3 ?4 ?5 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(è|È|sono|Sono|sei|Sei|siamo|Siamo|siete|Siete|era|Era|erano|Erano|ero|Ero|eri|Eri|eravamo|Eravamo|eravate|Eravate|sarà|Sarà|saranno|Saranno|sarai|Sarai|sarò|Sarò) (oggi|domani|ieri|adesso|ora|stasera|stamattina) ([a-zàèéìòù]+)([.!?]|$)
?1?2 ?4 ?3?5
(^|[^a-zA-Zà-ÿÀ-ß])(nessun|Nessun) (s[b-df-hj-np-tv-z]|z|gn|ps|x)
?1?2o ?3
(^|[^a-zA-Zà-ÿÀ-ß])(un|Un|quel|Quel|questo|Questo|ogni|Ogni|nessun|Nessun) buono (g[^n]|p[^s]|[bcdfhjklmnqrtvw]|s[aeiouàèéìòù])
?1?2 buon ?3
(^|[^a-zA-Zà-ÿÀ-ß])(un|Un|quel|Quel|questo|Questo|ogni|Ogni|nessun|Nessun) buono ([aeiouàèéìòù])
?1?2 buon ?3
(^|[^a-zA-Zà-ÿÀ-ß])(un|Un|quel|Quel|questo|Questo|ogni|Ogni|nessun|Nessun) bello (g[^n]|p[^s]|[bcdfhjklmnqrtvw]|s[aeiouàèéìòù])
?1?2 bel ?3
(^|[^a-zA-Zà-ÿÀ-ß])(un|Un|quel|Quel|questo|Questo|ogni|Ogni|nessun|Nessun) bello ([aeiouàèéìòù])
?1?2 bell'?3
(^|[^a-zA-Zà-ÿÀ-ß])(i|I|dei|Dei|quei|Quei|questi|Questi) belli (g[^n]|p[^s]|[bcdfhjklmnqrtvw]|s[aeiouàèéìòù])
?1?2 bei ?3
(^|[^a-zA-Zà-ÿÀ-ß])(gli|Gli|degli|Degli|quegli|Quegli|questi|Questi) belli ([aeiouàèéìòù])
?1?2 begli ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(sto|stai|sta|stiamo|state|stanno|stavo|stavi|stava|stavamo|stavate|stavano) (io|tu|lui|lei|noi|voi|loro) ([a-zà-ÿ]+ndo)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])([Cc])osa è( questo| quello| questa| quella|[?.!,]|$)
?1?2os'è?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])([Ss])ott[aie] (il |lo |la |l'|i |gli |le |un |una |uno |un'|questo |questa |quel |quella |mio |mia |tuo |tua |suo |sua |nostro |nostra |di )
?1?2otto ?3
([^ .]) \.$
?1.
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])([Pp]arl[a-zàò]*) su (me|te|lui|lei|Lei|noi|voi|loro|sé)([^a-zA-ZÀ-ÖØ-öø-ÿ']|$)
?1?2 di ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])(senza|Senza|contro|Contro|su|Su|dietro|Dietro|verso|Verso|dentro|Dentro|sopra|Sopra|sotto|Sotto) (me|te|lui|lei|Lei|noi|voi|loro|sé)([^a-zA-ZÀ-ÖØ-öø-ÿ']|$)
?1?2 di ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])a (chiesa|prigione|galera|ufficio|banca|biblioteca|piscina|palestra|montagna|campagna|ospedale|farmacia|cucina|giardino|tasca)([^a-zA-ZÀ-ÖØ-öø-ÿ']|$)
?1in ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])(ho|hai|ha|abbiamo|avete|hanno|avevo|avevi|aveva|avevamo|avevate|avevano|Ho|Hai|Ha|Abbiamo|Avete|Hanno) belli ([aeiouàèéìòù]|s[bcdfglmnpqrtv]|z|gn|ps)
?1?2 begli ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])(ho|hai|ha|abbiamo|avete|hanno|avevo|avevi|aveva|avevamo|avevate|avevano|Ho|Hai|Ha|Abbiamo|Avete|Hanno) belli ([a-z])
?1?2 bei ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])(il|lo|la|i|gli|le|l') ?(questo|questa|questi|queste|quello|quella|quelli|quei|quegli|quelle|quel|quell'|quest')
?1?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])(capelli|soldi|occhiali|pantaloni|forbici) (non )?è([^a-zA-ZÀ-ÖØ-öø-ÿ']|$)
?1?2 ?3sono?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])(capelli|soldi|occhiali|pantaloni|forbici) (non )?era([^a-zA-ZÀ-ÖØ-öø-ÿ']|$)
?1?2 ?3erano?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])(capelli|soldi|occhiali|pantaloni|forbici) (non )?sarà([^a-zA-ZÀ-ÖØ-öø-ÿ']|$)
?1?2 ?3saranno?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])(capelli|soldi|occhiali|pantaloni|forbici) (non )?sembra([^a-zA-ZÀ-ÖØ-öø-ÿ']|$)
?1?2 ?3sembrano?4
^Sono non più 
Non sono più 
^Sei non più 
Non sei più 
^È non più 
Non è più 
^Siamo non più 
Non siamo più 
^Siete non più 
Non siete più 
^Ero non più 
Non ero più 
^Eri non più 
Non eri più 
^Era non più 
Non era più 
^Eravamo non più 
Non eravamo più 
^Eravate non più 
Non eravate più 
^Erano non più 
Non erano più 
^Sarò non più 
Non sarò più 
^Sarai non più 
Non sarai più 
^Sarà non più 
Non sarà più 
^Saremo non più 
Non saremo più 
^Sarete non più 
Non sarete più 
^Saranno non più 
Non saranno più 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])(sono|sei|è|siamo|siete|ero|eri|era|eravamo|eravate|erano|sarò|sarai|sarà|saremo|sarete|saranno) non più 
?1non ?2 più 
(^|[^a-zA-Zà-ÿÀ-ß])([Ll]a|[Uu]na|[Mm]ia|[Tt]ua|[Ss]ua|[Nn]ostra|[Vv]ostra|[Qq]uesta|[Qq]uella) ((mia|tua|sua|nostra|vostra|loro) )?([a-zà-ÿ]+) si (è|era|sarà|sarebbe) ([a-z]+[tsd])o([^a-zA-Zà-ÿ]|$)
?1?2 ?3?5 si ?6 ?7a?8
(^|[^a-zA-Zà-ÿÀ-ß])([Ll]e|[Mm]ie|[Tt]ue|[Ss]ue|[Nn]ostre|[Vv]ostre|[Qq]ueste|[Qq]uelle) ((mie|tue|sue|nostre|vostre|loro) )?([a-zà-ÿ]+) si (sono|erano|saranno|sarebbero) ([a-z]+[tsd])i([^a-zA-Zà-ÿ]|$)
?1?2 ?3?5 si ?6 ?7e?8
^Non l(ui|ei|oro) (mi|ti|ci|vi|lo|la|li|le|gli|si|ne|me|te|ce|ve|glie)([ ']|l[oaie] )
L?1 non ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(([Nn]on )?([Ss]o|[Ss]ai|[Ss]a|[Ss]appiamo|[Ss]apete|[Ss]anno|[Cc]apisco|[Cc]apisci|[Cc]apisce|[Cc]apiamo|[Cc]apite|[Cc]apiscono|chiedo|chiedi|chiede|chiediamo|chiedete|chiedono|domando|domandi|domanda|dimmi|ditemi|mi dica|[Mm]i dispiace|[Vv]orrei|[Vv]oglio|[Vv]uoi|[Vv]uole)), (che|se|dove|dov'è|come|quando|cosa|chi|perché|quale|quali|quanto|quanta|quanti|quante)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?5?6
