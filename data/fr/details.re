(^|[^a-zA-Zа-€ј-я])(L)[EA] ([AEIOUHј¬…» Ћќѕ‘џ])
?1?2'?3
(^|[^a-zA-Zа-€ј-я])([lL])[ea] ([aeiouhавйиклопфыAEIOUH…])
?1?2'?3
(^|[^a-zA-Zа-€ј-я])([dDjJcCnNsSmMtT])e ([aeiouhавйиклопфыAEIOUH…])
?1?2'?3
(^|[^a-zA-Zа-€ј-я])([qQ]u)e ([aeiouhавйиклопфыAEIOUH…])
?1?2'?3
(^|[^a-zA-Zа-€ј-я])de le([^a-zA-Zа-€ј-я]|$)
?1du?2
(^|[^a-zA-Zа-€ј-я])а le([^a-zA-Zа-€ј-я]|$)
?1au?2
(^|[^a-zA-Zа-€ј-я])de les([^a-zA-Zа-€ј-я]|$)
?1des?2
(^|[^a-zA-Zа-€ј-я])а les([^a-zA-Zа-€ј-я]|$)
?1aux?2
